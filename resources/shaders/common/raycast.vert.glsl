// The vertex stage of the ray-cast solids, shared by the sphere, cylinder and cone programs:
// one screen-aligned quad per instance covering the shape's bounding box on screen. The
// stage file defines SHAPE (0 sphere, 1 cylinder, 2 cone) and pastes shape_choice.glsl
// first.
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_row0;
layout(location = 2) in vec4 i_row1;
layout(location = 3) in vec4 i_row2;
layout(location = 4) in vec4 i_extra;
uniform mat4 u_invViewProj;
uniform mat4 u_view;
uniform mat4 u_proj;
uniform mat4 u_invProj;
uniform bool u_ortho;
uniform samplerBuffer u_materials;
// The pixel's ray as two homogeneous points in the shape's unit space (linear across the
// screen, so they interpolate exactly), and its direction in eye space.
noperspective out vec4 v_nearObj;
noperspective out vec4 v_farObj;
noperspective out vec3 v_eyeDir;
flat out vec4 v_clipZ;  // rows of the unit shape -> clip transform, for the depth
flat out vec4 v_clipW;
flat out vec3 v_normal0;  // unit-shape normal -> eye-space normal
flat out vec3 v_normal1;
flat out vec3 v_normal2;
flat out vec4 v_diffuse;
flat out vec4 v_ambient;
flat out vec4 v_specular;
flat out vec4 v_emissive;  // w: shininess
flat out float v_layer;

void cull() { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); }

void main() {
    vec3 c0 = vec3(i_row0.x, i_row1.x, i_row2.x);
    vec3 c1 = vec3(i_row0.y, i_row1.y, i_row2.y);
    vec3 c2 = vec3(i_row0.z, i_row1.z, i_row2.z);
    vec3 t = vec3(i_row0.w, i_row1.w, i_row2.w);
    float alpha = 1.0;
#if SHAPE == 0
    if (isRound(c0, c1, c2)) { cull(); return; }  // the round-sphere program draws it
#elif SHAPE == 1
    if (barGeometry(c0, c1, c2, t).mode != 2) { cull(); return; }  // a ribbon draws it
    // A bar thinner than a pixel keeps a pixel's width and fades by the width it lacks
    // (down to a floor that keeps it visible), so distant lines neither vanish nor
    // flicker; close up it keeps its width in scene units.
    float dist = u_ortho ? 1.0 : max(-(u_view * vec4(t, 1.0)).z, 1e-3);
    float minWidth = 1.2 * u_pixelSize * dist;
    float f0 = max(minWidth / max(length(c0), 1e-30), 1.0);
    float f1 = max(minWidth / max(length(c1), 1e-30), 1.0);
    if (length(c0) > 0.0) c0 *= f0;
    if (length(c1) > 0.0) c1 *= f1;
    alpha = max(inversesqrt(f0 * f1), 0.3);
#endif
    mat3 m = mat3(c0, c1, c2);
    if (abs(determinant(m)) < 1e-24) { cull(); return; }
#if SHAPE == 0
    // Any box around a sphere will do: the one aligned with the view is the tightest.
    float radius = 0.5 * max(max(length(c0), length(c1)), length(c2));
    vec3 centre = (u_view * vec4(t, 1.0)).xyz;
    mat3 box = mat3(2.0 * radius);
    vec3 origin = centre;
    mat4 toClip = u_proj;
#else
    mat3 box = m;
    vec3 origin = t;
    mat4 toClip = u_viewProj;
#endif
    vec2 lo, hi;
    if (!screenBounds(toClip, origin, box, lo, hi)) { cull(); return; }
    vec2 ndc = mix(lo, hi, a_corner);
    gl_Position = vec4(ndc, 0.0, 1.0);

    mat3 inv = inverse(m);
    vec4 nearW = u_invViewProj * vec4(ndc, -1.0, 1.0);
    vec4 farW = u_invViewProj * vec4(ndc, 1.0, 1.0);
    v_nearObj = vec4(inv * (nearW.xyz - t * nearW.w), nearW.w);
    v_farObj = vec4(inv * (farW.xyz - t * farW.w), farW.w);
    vec4 eyeNear = u_invProj * vec4(ndc, -1.0, 1.0);
    v_eyeDir = u_ortho ? vec3(0.0, 0.0, -1.0) : eyeNear.xyz / eyeNear.w;
    mat4 model = mat4(vec4(c0, 0.0), vec4(c1, 0.0), vec4(c2, 0.0), vec4(t, 1.0));
    mat4 depthRows = transpose(u_viewProj * model);
    v_clipZ = depthRows[2];
    v_clipW = depthRows[3];
    mat3 normals = mat3(u_view) * transpose(inv);
    v_normal0 = normals[0];
    v_normal1 = normals[1];
    v_normal2 = normals[2];
    int material = int(i_extra.x) * 4;
    v_diffuse = texelFetch(u_materials, material);
    v_diffuse.a *= alpha;
    v_ambient = texelFetch(u_materials, material + 1);
    v_specular = texelFetch(u_materials, material + 2);
    v_emissive = texelFetch(u_materials, material + 3);
    v_layer = i_extra.y;
}

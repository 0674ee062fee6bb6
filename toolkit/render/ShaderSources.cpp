#include "ShaderSources.h"

namespace tk::shaders {

const char* const Lighting = R"(
// A key light fixed to the camera (above left, behind the viewer) plus ambient: round, lit
// shapes with a highlight from every view, and no side goes black. Eye space.
const vec3 KeyLight = vec3(-0.3308, 0.4548, 0.8269);
vec3 shade(vec3 normal, vec3 toViewer, vec4 diffuse, vec4 ambient, vec4 specular, vec4 emissive) {
    float lambert = max(dot(normal, KeyLight), 0.0);
    float highlight = lambert > 0.0
        ? pow(max(dot(normal, normalize(KeyLight + toViewer)), 0.0), max(emissive.w, 1.0))
        : 0.0;
    return emissive.rgb + ambient.rgb * 0.3 + diffuse.rgb * lambert * 0.85
           + specular.rgb * highlight * 0.5;
}
)";

const char* const ShapeChoice = R"(
// Shared by the two ways of drawing a cylinder. The bar's ends in clip space (pulled in
// front of the eye) and its half-width in pixels at each end decide how it is drawn: a bar
// a few pixels wide or less, seen from the side, is a flat shaded ribbon (exact pixels,
// cheap); anything thicker, or seen end-on, is ray-cast.
uniform mat4 u_viewProj;
uniform float u_pixelSize;  // scene units per pixel at eye distance 1 (window: per pixel)
uniform vec2 u_viewportPx;
const float ThickPixels = 4.0;
struct Bar {
    vec4 a;
    vec4 b;
    float halfA;
    float halfB;
    int mode;  // 0: nothing to draw, 1: ribbon, 2: ray-cast
};
Bar barGeometry(vec3 c0, vec3 c1, vec3 c2, vec3 t) {
    Bar bar;
    bar.a = u_viewProj * vec4(t - 0.5 * c2, 1.0);
    bar.b = u_viewProj * vec4(t + 0.5 * c2, 1.0);
    const float wMin = 1e-3;
    bar.mode = 0;
    if (bar.a.w < wMin && bar.b.w < wMin) return bar;
    if (bar.a.w < wMin) bar.a = mix(bar.a, bar.b, (wMin - bar.a.w) / (bar.b.w - bar.a.w));
    if (bar.b.w < wMin) bar.b = mix(bar.b, bar.a, (wMin - bar.b.w) / (bar.a.w - bar.b.w));
    float radius = 0.5 * max(length(c0), length(c1));
    bar.halfA = radius / (u_pixelSize * bar.a.w);
    bar.halfB = radius / (u_pixelSize * bar.b.w);
    float widest = 2.0 * max(bar.halfA, bar.halfB);
    float lengthPx = length((bar.b.xy / bar.b.w - bar.a.xy / bar.a.w) * 0.5 * u_viewportPx);
    bar.mode = widest > ThickPixels || lengthPx < widest ? 2 : 1;
    return bar;
}

// A sphere scaled alike in every direction (the usual case) is drawn by the cheaper program
// for round spheres; any other ellipsoid by the general ray-cast.
bool isRound(vec3 c0, vec3 c1, vec3 c2) {
    float r = length(c0);
    float tolerance = 1e-4 * r;
    return r > 0.0 && abs(length(c1) - r) <= tolerance && abs(length(c2) - r) <= tolerance &&
           abs(dot(c0, c1)) <= tolerance * r && abs(dot(c0, c2)) <= tolerance * r &&
           abs(dot(c1, c2)) <= tolerance * r;
}

// The screen rectangle, in normalised device coordinates, that covers the box
// origin + box * s (s in -0.5..0.5 on each axis) seen through toClip. False when none of it
// is in front of the eye or it lies off the screen.
bool screenBounds(mat4 toClip, vec3 origin, mat3 box, out vec2 lo, out vec2 hi) {
    lo = vec2(1e30);
    hi = vec2(-1e30);
    int behind = 0;
    for (int i = 0; i < 8; ++i) {
        vec3 s = vec3((i & 1) != 0 ? 0.5 : -0.5, (i & 2) != 0 ? 0.5 : -0.5, (i & 4) != 0 ? 0.5 : -0.5);
        vec4 clip = toClip * vec4(origin + box * s, 1.0);
        if (clip.w <= 1e-5) { ++behind; continue; }
        lo = min(lo, clip.xy / clip.w);
        hi = max(hi, clip.xy / clip.w);
    }
    if (behind == 8) return false;
    if (behind > 0) { lo = vec2(-1.0); hi = vec2(1.0); }
    lo = max(lo, vec2(-1.0));
    hi = min(hi, vec2(1.0));
    return lo.x <= hi.x && lo.y <= hi.y;
}
)";

const char* const BallVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_row0;
layout(location = 2) in vec4 i_row1;
layout(location = 3) in vec4 i_row2;
layout(location = 4) in vec4 i_extra;
uniform mat4 u_view;
uniform mat4 u_proj;
uniform mat4 u_invProj;
uniform samplerBuffer u_materials;
noperspective out vec4 v_nearPoint;  // the pixel's point on the near plane, eye space
flat out vec3 v_centre;              // eye space
flat out float v_radius;
flat out vec4 v_diffuse;
flat out vec4 v_ambient;
flat out vec4 v_specular;
flat out vec4 v_emissive;
flat out float v_layer;

void cull() { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); }

void main() {
    vec3 c0 = vec3(i_row0.x, i_row1.x, i_row2.x);
    vec3 c1 = vec3(i_row0.y, i_row1.y, i_row2.y);
    vec3 c2 = vec3(i_row0.z, i_row1.z, i_row2.z);
    vec3 t = vec3(i_row0.w, i_row1.w, i_row2.w);
    if (!isRound(c0, c1, c2)) { cull(); return; }
    v_radius = 0.5 * length(c0);
    v_centre = (u_view * vec4(t, 1.0)).xyz;
    // The box around the sphere aligned with the view: the tightest box.
    vec2 lo, hi;
    if (!screenBounds(u_proj, v_centre, mat3(2.0 * v_radius), lo, hi)) { cull(); return; }
    vec2 ndc = mix(lo, hi, a_corner);
    gl_Position = vec4(ndc, 0.0, 1.0);
    v_nearPoint = u_invProj * vec4(ndc, -1.0, 1.0);
    int material = int(i_extra.x) * 4;
    v_diffuse = texelFetch(u_materials, material);
    v_ambient = texelFetch(u_materials, material + 1);
    v_specular = texelFetch(u_materials, material + 2);
    v_emissive = texelFetch(u_materials, material + 3);
    v_layer = i_extra.y;
}
)";

const char* const BallFragment = R"(
noperspective in vec4 v_nearPoint;
flat in vec3 v_centre;
flat in float v_radius;
flat in vec4 v_diffuse;
flat in vec4 v_ambient;
flat in vec4 v_specular;
flat in vec4 v_emissive;
flat in float v_layer;
uniform mat4 u_proj;
uniform bool u_ortho;
uniform bool u_useLayer;
out vec4 fragColor;

void main() {
    vec3 origin = v_nearPoint.xyz / v_nearPoint.w;
    vec3 d = u_ortho ? vec3(0.0, 0.0, -1.0) : normalize(origin);
    vec3 toCentre = v_centre - origin;
    float along = dot(toCentre, d);
    vec3 miss = toCentre - along * d;  // from the ray's closest point to the centre
    float h = v_radius * v_radius - dot(miss, miss);
    if (h < 0.0) discard;
    h = sqrt(h);
    float t = along - h;
    if (t < 0.0) t = along + h;  // the eye is inside: the far side
    if (t < 0.0) discard;
    vec3 hit = origin + t * d;
    vec4 clip = u_proj * vec4(hit, 1.0);
    gl_FragDepth = u_useLayer ? v_layer : clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
    vec3 normal = (hit - v_centre) / v_radius;
    if (dot(normal, d) > 0.0) normal = -normal;
    fragColor = vec4(shade(normal, -d, v_diffuse, v_ambient, v_specular, v_emissive), v_diffuse.a);
}
)";

const char* const SolidVertex = R"(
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
)";

const char* const SolidFragment = R"(
noperspective in vec4 v_nearObj;
noperspective in vec4 v_farObj;
noperspective in vec3 v_eyeDir;
flat in vec4 v_clipZ;
flat in vec4 v_clipW;
flat in vec3 v_normal0;
flat in vec3 v_normal1;
flat in vec3 v_normal2;
flat in vec4 v_diffuse;
flat in vec4 v_ambient;
flat in vec4 v_specular;
flat in vec4 v_emissive;
flat in float v_layer;
uniform bool u_ortho;
uniform bool u_useLayer;
out vec4 fragColor;

void main() {
    vec3 o = v_nearObj.xyz / v_nearObj.w;
    vec3 d = normalize(v_farObj.xyz / v_farObj.w - o);
    // Work from the point of the ray nearest the shape's centre, where the numbers are
    // small; s runs along the ray from there, and the near plane is at s = -tc.
    float tc = -dot(o, d);
    vec3 p = o + tc * d;
    float s = 1e30;
    vec3 n;
#if SHAPE == 0
    // Sphere of diameter 1.
    float h = 0.25 - dot(p, p);
    if (h < 0.0) discard;
    s = -sqrt(h);
    if (s < -tc) s = -s;  // the camera is inside: the far side
    if (s < -tc) discard;
    n = p + s * d;
#elif SHAPE == 1
    // Cylinder of diameter 1 along z, length 1, with both caps.
    float a = dot(d.xy, d.xy);
    if (a > 1e-12) {
        float b = dot(p.xy, d.xy);
        float disc = b * b - a * (dot(p.xy, p.xy) - 0.25);
        if (disc >= 0.0) {
            float r = sqrt(disc);
            float s0 = (-b - r) / a;
            if (s0 < -tc) s0 = (-b + r) / a;
            float z = p.z + s0 * d.z;
            if (s0 >= -tc && abs(z) <= 0.5) {
                s = s0;
                n = vec3(p.xy + s0 * d.xy, 0.0);
            }
        }
    }
    if (abs(d.z) > 1e-12) {
        float zc = d.z > 0.0 ? -0.5 : 0.5;  // the cap facing the ray
        float sc = (zc - p.z) / d.z;
        vec2 q = p.xy + sc * d.xy;
        if (sc >= -tc && sc < s && dot(q, q) <= 0.25) {
            s = sc;
            n = vec3(0.0, 0.0, zc);
        }
    }
    if (s == 1e30) discard;
#else
    // Cone: apex at y = -0.5, base of diameter 1 at y = +0.5.
    float q = p.y + 0.5;
    float a = d.x * d.x + d.z * d.z - 0.25 * d.y * d.y;
    float b = p.x * d.x + p.z * d.z - 0.25 * q * d.y;
    float c = p.x * p.x + p.z * p.z - 0.25 * q * q;
    if (abs(a) > 1e-12) {
        float disc = b * b - a * c;
        if (disc >= 0.0) {
            float r = sqrt(disc);
            for (int k = 0; k < 2; ++k) {
                float sk = (-b + (k == 0 ? -r : r)) / a;
                vec3 x = p + sk * d;
                if (sk >= -tc && sk < s && x.y >= -0.5 && x.y <= 0.5) {
                    s = sk;
                    n = vec3(x.x, -0.25 * (x.y + 0.5), x.z);
                }
            }
        }
    }
    if (abs(d.y) > 1e-12) {
        float sb = (0.5 - p.y) / d.y;
        vec3 x = p + sb * d;
        if (sb >= -tc && sb < s && x.x * x.x + x.z * x.z <= 0.25) {
            s = sb;
            n = vec3(0.0, 1.0, 0.0);
        }
    }
    if (s == 1e30) discard;
#endif
    vec4 hit = vec4(p + s * d, 1.0);
    gl_FragDepth = u_useLayer ? v_layer : clamp(dot(v_clipZ, hit) / dot(v_clipW, hit) * 0.5 + 0.5, 0.0, 1.0);

    vec3 normal = normalize(mat3(v_normal0, v_normal1, v_normal2) * n);
    vec3 v = u_ortho ? vec3(0.0, 0.0, 1.0) : -normalize(v_eyeDir);
    if (dot(normal, v) < 0.0) normal = -normal;
    vec3 colour = shade(normal, v, v_diffuse, v_ambient, v_specular, v_emissive);
    fragColor = vec4(colour, v_diffuse.a);
}
)";

const char* const BarVertex = R"(
layout(location = 0) in vec2 a_corner;  // x: which end, y: which side
layout(location = 1) in vec4 i_row0;
layout(location = 2) in vec4 i_row1;
layout(location = 3) in vec4 i_row2;
layout(location = 4) in vec4 i_extra;
uniform mat4 u_view;
// Clip z added to pull a line a few pixels' depth towards the eye: a line lying on a surface
// (the axis bar on the map) would otherwise sink into it along half its width and break
// into dashes.
uniform float u_depthBias;
uniform bool u_ortho;
uniform bool u_useLayer;
uniform samplerBuffer u_materials;
// Shaded at its two long edges as the cylinder would be a little inside its silhouette; a
// ribbon is at most a few pixels wide, so this shows its roundness at a fraction of the cost.
noperspective out vec4 v_colour;

void cull() { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); }

void main() {
    vec3 c0 = vec3(i_row0.x, i_row1.x, i_row2.x);
    vec3 c1 = vec3(i_row0.y, i_row1.y, i_row2.y);
    vec3 c2 = vec3(i_row0.z, i_row1.z, i_row2.z);
    vec3 t = vec3(i_row0.w, i_row1.w, i_row2.w);
    Bar bar = barGeometry(c0, c1, c2, t);
    if (bar.mode != 1 || length(c0) == 0.0 || length(c1) == 0.0) { cull(); return; }
    // A ribbon narrower than a pixel keeps a pixel's width and fades by the width it lacks
    // (down to a floor that keeps it visible): distant lines neither vanish nor flicker.
    float centreWidth = bar.halfA + bar.halfB;
    float alpha = clamp(centreWidth / 1.2, 0.3, 1.0);
    vec2 pa = bar.a.xy / bar.a.w;
    vec2 pb = bar.b.xy / bar.b.w;
    vec2 along = normalize((pb - pa) * u_viewportPx);
    vec2 across = vec2(-along.y, along.x);
    float side = a_corner.y * 2.0 - 1.0;
    vec4 end = a_corner.x < 0.5 ? bar.a : bar.b;
    float halfWidth = max(a_corner.x < 0.5 ? bar.halfA : bar.halfB, 0.6);
    gl_Position = end + vec4(across * side * halfWidth * 2.0 / u_viewportPx * end.w, 0.0, 0.0);
    if (u_useLayer)
        gl_Position.z = (i_extra.y * 2.0 - 1.0) * gl_Position.w;
    else
        gl_Position.z += u_depthBias;

    vec3 axis = normalize(mat3(u_view) * c2);
    vec3 centre = (u_view * vec4(t, 1.0)).xyz;
    vec3 toViewer = u_ortho ? vec3(0.0, 0.0, 1.0) : normalize(-centre);
    vec3 s = cross(axis, toViewer);
    s = length(s) > 1e-6 ? normalize(s) : vec3(across, 0.0);
    if (dot(s.xy, across) < 0.0) s = -s;
    vec3 front = cross(s, axis);
    if (dot(front, toViewer) < 0.0) front = -front;
    vec3 normal = normalize(s * side * 0.7 + front * 0.714);
    int material = int(i_extra.x) * 4;
    vec4 diffuse = texelFetch(u_materials, material);
    v_colour = vec4(shade(normal, toViewer, diffuse, texelFetch(u_materials, material + 1),
                          texelFetch(u_materials, material + 2),
                          texelFetch(u_materials, material + 3)),
                    diffuse.a * alpha);
}
)";

const char* const BarFragment = R"(#version 330 core
noperspective in vec4 v_colour;
out vec4 fragColor;

void main() { fragColor = v_colour; }
)";

const char* const TextVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;  // in the text's natural box
layout(location = 1) in vec2 a_uv;
layout(location = 2) in float a_text;
uniform samplerBuffer u_texts;
uniform mat4 u_viewProj;
uniform vec4 u_eye;  // camera position (w = 1) or direction towards the viewer (w = 0)
uniform bool u_useLayer;
out vec2 v_uv;
flat out vec4 v_color;

void main() {
    int base = int(a_text) * 5;
    vec4 normalLayer = texelFetch(u_texts, base + 3);
    if (normalLayer.xyz == vec3(0.0)) {  // left out (off the window, or flat)
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    vec4 r0 = texelFetch(u_texts, base);
    vec4 r1 = texelFetch(u_texts, base + 1);
    vec4 r2 = texelFetch(u_texts, base + 2);
    vec3 origin = vec3(r0.w, r1.w, r2.w);
    vec3 toEye = u_eye.w > 0.5 ? u_eye.xyz - origin : u_eye.xyz;
    if (dot(normalLayer.xyz, toEye) <= 0.0) {  // seen from behind: front face only
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    vec4 local = vec4(a_position, 0.0, 1.0);
    gl_Position = u_viewProj * vec4(dot(r0, local), dot(r1, local), dot(r2, local), 1.0);
    if (u_useLayer) gl_Position.z = (normalLayer.w * 2.0 - 1.0) * gl_Position.w;
    v_uv = a_uv;
    v_color = texelFetch(u_texts, base + 4);
}
)";

const char* const TextFragment = R"(#version 330 core
in vec2 v_uv;
flat in vec4 v_color;
uniform sampler2D u_atlas;
out vec4 fragColor;

void main() {
    float coverage = texture(u_atlas, v_uv).r;
    if (coverage < 0.004) discard;
    fragColor = vec4(v_color.rgb, v_color.a * coverage);
}
)";

const char* const LineVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProj;
uniform float u_depthBias;  // as for ribbons: grid lines lie on the map
out vec4 v_color;

void main() {
    gl_Position = u_viewProj * vec4(a_position, 1.0);
    gl_Position.z += u_depthBias;
    v_color = a_color;
}
)";

const char* const LineFragment = R"(#version 330 core
in vec4 v_color;
out vec4 fragColor;

void main() { fragColor = v_color; }
)";

const char* const PlaneVertex = R"(#version 330 core
layout(location = 0) in vec2 a_corner;
uniform mat4 u_viewProj;
uniform mat4 u_model;
out vec2 v_uv;
out vec3 v_world;

void main() {
    vec2 p = a_corner - 0.5;
    vec4 world = u_model * vec4(p, 0.0, 1.0);
    gl_Position = u_viewProj * world;
    v_world = world.xyz;
    // Pixel (0, 0) of the picture at local (+W/2, -H/2); columns run towards -x, rows
    // towards +y.
    v_uv = vec2(0.5 - p.x, p.y + 0.5);
}
)";

const char* const PlaneFragment = R"(#version 330 core
in vec2 v_uv;
in vec3 v_world;
uniform mat4 u_view;
uniform vec3 u_normal;
uniform int u_material;
uniform bool u_textured;
uniform sampler2D u_texture;
uniform samplerBuffer u_materials;
out vec4 fragColor;

void main() {
    vec4 base = texelFetch(u_materials, u_material * 4);
    if (u_textured) base *= texture(u_texture, v_uv);
    if (base.a < 0.004) discard;
    vec3 n = normalize(mat3(u_view) * u_normal);
    vec3 v = normalize(-(u_view * vec4(v_world, 1.0)).xyz);
    if (dot(n, v) < 0.0) n = -n;  // visible from both sides
    float diff = max(dot(n, vec3(-0.3308, 0.4548, 0.8269)), 0.0);
    fragColor = vec4(base.rgb * (0.45 + 0.55 * diff), base.a);
}
)";

} // namespace tk::shaders

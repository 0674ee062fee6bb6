/*
 * Holds GLSL 330 core source text for four shader programs: ray-cast solids, glyph quads, coloured
 * lines, and lit planes that may be textured. The solid and plane fragment shaders splice in
 * TK_LIGHTING, which reads four RGBA texels per material from the buffer texture u_materials. In
 * shade(), row 0 is scaled by diffuse light and also gives alpha, row 1 adds a 0.3 ambient share,
 * and row 2 scales the highlight. Row 3 adds its rgb unlit, and its w is the highlight exponent,
 * never below 1.
 */
#include "ShaderSources.h"

namespace tk::shaders {

// Lighting shared by the lit programs: a key light fixed to the camera (above left, behind
// the viewer) plus ambient, so that every view shows round, lit shapes with a highlight and
// no side goes black.
#define TK_LIGHTING                                                                          \
    "uniform samplerBuffer u_materials;\n"                                                   \
    "vec4 materialRow(int m, int k) { return texelFetch(u_materials, m * 4 + k); }\n"        \
    "vec3 shade(int m, vec3 n, vec3 v) {\n"                                                  \
    "    vec3 l = normalize(vec3(-0.4, 0.55, 1.0));\n"                                       \
    "    float diff = max(dot(n, l), 0.0);\n"                                                \
    "    vec3 h = normalize(l + v);\n"                                                       \
    "    vec4 e = materialRow(m, 3);\n"                                                      \
    "    float highlight = diff > 0.0 ? pow(max(dot(n, h), 0.0), max(e.w, 1.0)) : 0.0;\n"        \
    "    return e.rgb + materialRow(m, 1).rgb * 0.3 + materialRow(m, 0).rgb * diff * 0.85\n" \
    "           + materialRow(m, 2).rgb * highlight * 0.5;\n"                                     \
    "}\n"

// Each instance sends the three rows of a 3x4 transform that maps the unit shape (each axis
// -0.5..0.5) into the world, plus a material index and layer depth in i_extra. The eight
// transformed box corners are projected, and the shared quad (a_corner 0..1) spans their screen
// bounds, clamped to the viewport. If any corner lies behind the eye, the quad covers the whole
// viewport. cull() moves the vertex outside clip space, so degenerate instances draw nothing. Bars
// widen to 1.2 pixels: cross-section columns 0.3 pixel long get f0 = f1 = 4, and alpha is
// max(0.25, 0.3) = 0.3.
const char* const SolidVertex = R"(#version 330 core
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_row0;
layout(location = 2) in vec4 i_row1;
layout(location = 3) in vec4 i_row2;
layout(location = 4) in vec4 i_extra;
uniform mat4 u_viewProj;
uniform mat4 u_view;
uniform float u_pixelSize;
uniform bool u_ortho;
uniform int u_shape;
flat out vec3 v_inv0;
flat out vec3 v_inv1;
flat out vec3 v_inv2;
flat out vec3 v_center;
flat out int v_material;
flat out float v_layer;
flat out float v_alpha;

void cull() { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); }

void main() {
    vec3 c0 = vec3(i_row0.x, i_row1.x, i_row2.x);
    vec3 c1 = vec3(i_row0.y, i_row1.y, i_row2.y);
    vec3 c2 = vec3(i_row0.z, i_row1.z, i_row2.z);
    vec3 t = vec3(i_row0.w, i_row1.w, i_row2.w);
    v_alpha = 1.0;
    if (u_shape == 1) {
        // A bar thinner than a pixel keeps a pixel's width and fades by the width it lacks
        // (down to a floor that keeps it visible), so distant lines neither vanish nor
        // flicker; close up it keeps its width in scene units.
        float dist = u_ortho ? 1.0 : max(-(u_view * vec4(t, 1.0)).z, 1e-3);
        float minWidth = 1.2 * u_pixelSize * dist;
        float f0 = max(minWidth / max(length(c0), 1e-30), 1.0);
        float f1 = max(minWidth / max(length(c1), 1e-30), 1.0);
        if (length(c0) > 0.0) c0 *= f0;
        if (length(c1) > 0.0) c1 *= f1;
        v_alpha = max(inversesqrt(f0 * f1), 0.3);
    }
    mat3 m = mat3(c0, c1, c2);
    if (abs(determinant(m)) < 1e-24) { cull(); return; }
    vec2 lo = vec2(1e30);
    vec2 hi = vec2(-1e30);
    int behind = 0;
    for (int i = 0; i < 8; ++i) {
        vec3 s = vec3((i & 1) != 0 ? 0.5 : -0.5, (i & 2) != 0 ? 0.5 : -0.5, (i & 4) != 0 ? 0.5 : -0.5);
        vec4 clip = u_viewProj * vec4(t + m * s, 1.0);
        if (clip.w <= 1e-5) { ++behind; continue; }
        lo = min(lo, clip.xy / clip.w);
        hi = max(hi, clip.xy / clip.w);
    }
    if (behind == 8) { cull(); return; }
    if (behind > 0) { lo = vec2(-1.0); hi = vec2(1.0); }
    lo = max(lo, vec2(-1.0));
    hi = min(hi, vec2(1.0));
    if (lo.x > hi.x || lo.y > hi.y) { cull(); return; }
    gl_Position = vec4(mix(lo, hi, a_corner), 0.0, 1.0);
    mat3 inv = transpose(inverse(m));  // columns of this are the rows of the inverse
    v_inv0 = inv[0];
    v_inv1 = inv[1];
    v_inv2 = inv[2];
    v_center = t;
    v_material = int(i_extra.x);
    v_layer = i_extra.y;
}
)";

// Each pixel rebuilds its eye ray by unprojecting its NDC point at the near and far planes, maps
// it into unit shape space, and normalises the direction. Hits are solved from oc, the ray point
// nearest the centre, where -tc marks the near plane, so consider() drops anything before it. A
// ray passing 0.3 from a sphere's centre gets h = 0.25 - 0.09 = 0.16 and hits at s = -0.4 and 0.4.
// (tc + best) / len converts back to rd units for depth. Normals go back through the inverse
// transpose and are flipped towards the viewer.
const char* const SolidFragment = "#version 330 core\n" TK_LIGHTING R"(
flat in vec3 v_inv0;
flat in vec3 v_inv1;
flat in vec3 v_inv2;
flat in vec3 v_center;
flat in int v_material;
flat in float v_layer;
flat in float v_alpha;
uniform mat4 u_viewProj;
uniform mat4 u_invViewProj;
uniform mat4 u_view;
uniform vec4 u_viewport;
uniform bool u_ortho;
uniform bool u_useLayer;
uniform int u_shape;
out vec4 fragColor;

const float NONE = 1e30;

// Nearest entry along the ray o + s d (unit shape space, d normalised) not before sMin.
void consider(float s, vec3 n, float sMin, inout float best, inout vec3 bestN) {
    if (s >= sMin && s < best) { best = s; bestN = n; }
}

void sphere(vec3 o, vec3 d, float sMin, inout float best, inout vec3 n) {
    float h = 0.25 - dot(o, o);
    if (h < 0.0) return;
    float r = sqrt(h);
    consider(-r, o - r * d, sMin, best, n);
    consider(r, o + r * d, sMin, best, n);
}

void cylinder(vec3 o, vec3 d, float sMin, inout float best, inout vec3 n) {
    float a = dot(d.xy, d.xy);
    if (a > 1e-12) {
        float b = dot(o.xy, d.xy);
        float c = dot(o.xy, o.xy) - 0.25;
        float disc = b * b - a * c;
        if (disc >= 0.0) {
            float r = sqrt(disc);
            for (int k = 0; k < 2; ++k) {
                float s = (-b + (k == 0 ? -r : r)) / a;
                vec3 p = o + s * d;
                if (abs(p.z) <= 0.5) consider(s, vec3(p.xy, 0.0), sMin, best, n);
            }
        }
    }
    if (abs(d.z) > 1e-12) {
        for (int k = 0; k < 2; ++k) {
            float zc = k == 0 ? -0.5 : 0.5;
            float s = (zc - o.z) / d.z;
            vec3 p = o + s * d;
            if (dot(p.xy, p.xy) <= 0.25) consider(s, vec3(0.0, 0.0, zc), sMin, best, n);
        }
    }
}

// Apex at y = -0.5, base of radius 0.5 at y = +0.5.
void cone(vec3 o, vec3 d, float sMin, inout float best, inout vec3 n) {
    float q = o.y + 0.5;
    float a = d.x * d.x + d.z * d.z - 0.25 * d.y * d.y;
    float b = o.x * d.x + o.z * d.z - 0.25 * q * d.y;
    float c = o.x * o.x + o.z * o.z - 0.25 * q * q;
    if (abs(a) > 1e-12) {
        float disc = b * b - a * c;
        if (disc >= 0.0) {
            float r = sqrt(disc);
            for (int k = 0; k < 2; ++k) {
                float s = (-b + (k == 0 ? -r : r)) / a;
                vec3 p = o + s * d;
                if (p.y >= -0.5 && p.y <= 0.5)
                    consider(s, vec3(p.x, -0.25 * (p.y + 0.5), p.z), sMin, best, n);
            }
        }
    }
    if (abs(d.y) > 1e-12) {
        float s = (0.5 - o.y) / d.y;
        vec3 p = o + s * d;
        if (p.x * p.x + p.z * p.z <= 0.25) consider(s, vec3(0.0, 1.0, 0.0), sMin, best, n);
    }
}

void main() {
    vec2 ndc = (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw * 2.0 - 1.0;
    vec4 nearH = u_invViewProj * vec4(ndc, -1.0, 1.0);
    vec4 farH = u_invViewProj * vec4(ndc, 1.0, 1.0);
    vec3 ro = nearH.xyz / nearH.w;
    vec3 rd = farH.xyz / farH.w - ro;
    mat3 inv = transpose(mat3(v_inv0, v_inv1, v_inv2));
    vec3 o = inv * (ro - v_center);
    vec3 dRaw = inv * rd;
    float len = length(dRaw);
    vec3 d = dRaw / len;
    // Work from the point of the ray nearest the shape's centre, where the numbers are small.
    float tc = -dot(o, d);
    vec3 oc = o + tc * d;
    float best = NONE;
    vec3 nObj = vec3(0.0);
    if (u_shape == 0) sphere(oc, d, -tc, best, nObj);
    else if (u_shape == 1) cylinder(oc, d, -tc, best, nObj);
    else cone(oc, d, -tc, best, nObj);
    if (best == NONE) discard;

    vec3 hit = ro + rd * ((tc + best) / len);
    vec4 clip = u_viewProj * vec4(hit, 1.0);
    gl_FragDepth = u_useLayer ? v_layer : clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);

    vec3 nWorld = mat3(v_inv0, v_inv1, v_inv2) * nObj;
    vec3 n = normalize(mat3(u_view) * nWorld);
    vec3 v = u_ortho ? vec3(0.0, 0.0, 1.0) : normalize(-(u_view * vec4(hit, 1.0)).xyz);
    if (dot(n, v) < 0.0) n = -n;
    fragColor = vec4(shade(v_material, n, v), materialRow(v_material, 0).a * v_alpha);
}
)";

// Each text owns five texels in u_texts: three transform rows (origin in their w), its normal with
// layer depth in w, and its colour. Glyphs are one-sided: when the normal points away from the
// eye, the vertex is pushed out of clip space. The eye is a position when u_eye.w is 1 and a
// direction when it is 0. In screen mode, z becomes (layer * 2 - 1) * w, so after the divide the
// window depth equals the layer.
const char* const TextVertex = R"(#version 330 core
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_rect;
layout(location = 2) in vec4 i_uv;
layout(location = 3) in float i_text;
uniform samplerBuffer u_texts;
uniform mat4 u_viewProj;
uniform vec4 u_eye;  // camera position (w = 1) or direction towards the viewer (w = 0)
uniform bool u_useLayer;
out vec2 v_uv;
flat out vec4 v_color;

void main() {
    int base = int(i_text) * 5;
    vec4 r0 = texelFetch(u_texts, base);
    vec4 r1 = texelFetch(u_texts, base + 1);
    vec4 r2 = texelFetch(u_texts, base + 2);
    vec4 normalLayer = texelFetch(u_texts, base + 3);
    vec3 origin = vec3(r0.w, r1.w, r2.w);
    vec3 toEye = u_eye.w > 0.5 ? u_eye.xyz - origin : u_eye.xyz;
    if (dot(normalLayer.xyz, toEye) <= 0.0) {  // seen from behind: front face only
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    vec4 local = vec4(mix(i_rect.xy, i_rect.zw, a_corner), 0.0, 1.0);
    gl_Position = u_viewProj * vec4(dot(r0, local), dot(r1, local), dot(r2, local), 1.0);
    if (u_useLayer) gl_Position.z = (normalLayer.w * 2.0 - 1.0) * gl_Position.w;
    v_uv = mix(i_uv.xy, i_uv.zw, a_corner);
    v_color = texelFetch(u_texts, base + 4);
}
)";

// The atlas red channel is glyph coverage used as alpha. Coverage under 0.004, about one 8-bit
// step, is discarded, so empty atlas texels write nothing.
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

// Segment endpoints carry their own colour, alpha included, which is interpolated along each
// segment.
const char* const LineVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProj;
out vec4 v_color;

void main() {
    gl_Position = u_viewProj * vec4(a_position, 1.0);
    v_color = a_color;
}
)";

// The interpolated colour is written unchanged; any transparency comes from its alpha through
// blending.
const char* const LineFragment = R"(#version 330 core
in vec4 v_color;
out vec4 fragColor;

void main() { fragColor = v_color; }
)";

// The quad is centred on the local origin in the xy plane, and u_model places and sizes it.
// Texture x is mirrored: corner (0,0) gives p = (-0.5,-0.5) and uv (1,0), while corner (1,0) gives
// uv (0,0).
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

// Row 0 of the material is multiplied by the texture when one is used, and nearly transparent
// results are discarded. Lighting uses the same key direction as shade(), but as 45% ambient plus
// 55% diffuse with no highlight. A face turned straight at the light keeps full colour; one
// edge-on keeps 45%.
const char* const PlaneFragment = "#version 330 core\n" TK_LIGHTING R"(
in vec2 v_uv;
in vec3 v_world;
uniform mat4 u_view;
uniform vec3 u_normal;
uniform int u_material;
uniform bool u_textured;
uniform sampler2D u_texture;
out vec4 fragColor;

void main() {
    vec4 base = materialRow(u_material, 0);
    if (u_textured) base *= texture(u_texture, v_uv);
    if (base.a < 0.004) discard;
    vec3 n = normalize(mat3(u_view) * u_normal);
    vec3 v = normalize(-(u_view * vec4(v_world, 1.0)).xyz);
    if (dot(n, v) < 0.0) n = -n;  // visible from both sides
    float diff = max(dot(n, normalize(vec3(-0.4, 0.55, 1.0))), 0.0);
    fragColor = vec4(base.rgb * (0.45 + 0.55 * diff), base.a);
}
)";

#undef TK_LIGHTING

}  // namespace tk::shaders

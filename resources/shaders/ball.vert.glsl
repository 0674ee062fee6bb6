#version 330 core
// Spheres scaled alike in every direction (the usual case): ray-cast in eye space, cheaper
// than the general ray-cast sphere. One quad per instance covering the sphere on screen.
#include "common/shape_choice.glsl"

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

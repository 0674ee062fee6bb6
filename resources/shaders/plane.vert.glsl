#version 330 core
// Planes (the map): one quad per plane, textured or in its material's colour.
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

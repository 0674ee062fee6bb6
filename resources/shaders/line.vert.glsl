#version 330 core
// Grid lines: plain GL lines in world space, coloured per vertex.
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

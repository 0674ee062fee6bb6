#version 330 core
// Grid lines, fragment stage.
in vec4 v_color;
out vec4 fragColor;

void main() { fragColor = v_color; }

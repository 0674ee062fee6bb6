#version 330 core
// Ribbons, fragment stage: the colour the vertex stage shaded.
noperspective in vec4 v_colour;
out vec4 fragColor;

void main() { fragColor = v_colour; }

#version 330 core
// Rings over the 3D picture (the highlight of a picked object): one quad around the circle,
// in framebuffer pixels with the origin at the bottom left.
layout(location = 0) in vec2 a_corner;
uniform vec2 u_centrePx;
uniform float u_outerPx;
uniform vec2 u_viewportPx;

void main() {
    // One pixel beyond the outer edge leaves room for its smoothed border.
    vec2 p = u_centrePx + (a_corner * 2.0 - 1.0) * (u_outerPx + 1.0);
    gl_Position = vec4(p / u_viewportPx * 2.0 - 1.0, 0.0, 1.0);
}

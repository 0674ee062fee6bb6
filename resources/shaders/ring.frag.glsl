#version 330 core
// Rings, fragment stage: the band between the inner and the outer radius, its edges
// smoothed over a pixel so that the ring looks round at any size.
uniform vec2 u_centrePx;
uniform float u_innerPx;
uniform float u_outerPx;
uniform vec4 u_color;
out vec4 fragColor;

void main() {
    float d = distance(gl_FragCoord.xy, u_centrePx);
    float cover = clamp(u_outerPx - d + 0.5, 0.0, 1.0) * clamp(d - u_innerPx + 0.5, 0.0, 1.0);
    if (cover <= 0.0)
        discard;
    fragColor = vec4(u_color.rgb, u_color.a * cover);
}

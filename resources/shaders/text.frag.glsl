#version 330 core
// Glyph quads, fragment stage: the glyph's coverage from the atlas in the text's colour.
in vec2 v_uv;
flat in vec4 v_color;
uniform sampler2D u_atlas;
out vec4 fragColor;

void main() {
    float coverage = texture(u_atlas, v_uv).r;
    if (coverage < 0.004) discard;
    fragColor = vec4(v_color.rgb, v_color.a * coverage);
}

#version 330 core
// Text quads, fragment stage: the coverage of a glyph (layer 0 of the atlas) or of a whole
// label (layer 1) in the text's colour.
in vec2 v_uv;
flat in vec4 v_color;
flat in float v_atlas;
uniform sampler2DArray u_atlas;
out vec4 fragColor;

void main() {
    float coverage = texture(u_atlas, vec3(v_uv, v_atlas)).r;
    if (coverage < 0.004) discard;
    fragColor = vec4(v_color.rgb, v_color.a * coverage);
}

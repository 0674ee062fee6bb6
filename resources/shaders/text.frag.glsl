#version 330 core
// Text quads, fragment stage: the coverage of a glyph (glyph atlas) or of a whole label
// (label atlas) in the text's colour.
in vec2 v_uv;
flat in vec4 v_color;
flat in float v_atlas;
uniform sampler2D u_atlas;
uniform sampler2D u_labels;
out vec4 fragColor;

void main() {
    // A quad samples one atlas; the gradients are taken before the choice, where every
    // fragment of the 2 x 2 block still runs.
    vec2 dx = dFdx(v_uv), dy = dFdy(v_uv);
    float coverage = v_atlas > 0.5 ? textureGrad(u_labels, v_uv, dx, dy).r
                                   : textureGrad(u_atlas, v_uv, dx, dy).r;
    if (coverage < 0.004) discard;
    fragColor = vec4(v_color.rgb, v_color.a * coverage);
}

#version 330 core
// Quads of texts (a glyph each, or a whole label); where each text stands comes from its
// record, and its turn from the frame the record names, both in buffer textures.
layout(location = 0) in vec2 a_position;  // in the text's natural box
layout(location = 1) in vec2 a_uv;
layout(location = 2) in float a_text;
layout(location = 3) in float a_atlas;    // atlas layer: 0 glyphs, 1 labels
uniform samplerBuffer u_texts;   // five texels a text: see TextRecord
uniform samplerBuffer u_frames;  // three texels (rows) a frame
uniform mat4 u_viewProj;
uniform bool u_useLayer;
out vec2 v_uv;
flat out vec4 v_color;
flat out float v_atlas;

void main() {
    int base = int(a_text) * 5;
    vec4 positionFrame = texelFetch(u_texts, base);
    vec4 scaleLayer = texelFetch(u_texts, base + 1);
    vec4 box = texelFetch(u_texts, base + 2);
    float boxZ = texelFetch(u_texts, base + 3).x;
    int frame = int(positionFrame.w) * 3;
    vec3 local = vec3(a_position * box.xy + box.zw, boxZ) * scaleLayer.xyz;
    vec3 world = positionFrame.xyz + vec3(dot(texelFetch(u_frames, frame).xyz, local),
                                          dot(texelFetch(u_frames, frame + 1).xyz, local),
                                          dot(texelFetch(u_frames, frame + 2).xyz, local));
    gl_Position = u_viewProj * vec4(world, 1.0);
    if (u_useLayer) gl_Position.z = (scaleLayer.w * 2.0 - 1.0) * gl_Position.w;
    v_uv = a_uv;
    v_atlas = a_atlas;
    v_color = texelFetch(u_texts, base + 4);
}

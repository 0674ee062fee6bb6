#version 330 core
// Glyph quads of all texts; per-text transforms come from a buffer texture.
layout(location = 0) in vec2 a_position;  // in the text's natural box
layout(location = 1) in vec2 a_uv;
layout(location = 2) in float a_text;
uniform samplerBuffer u_texts;
uniform mat4 u_viewProj;
uniform vec4 u_eye;  // camera position (w = 1) or direction towards the viewer (w = 0)
uniform bool u_useLayer;
out vec2 v_uv;
flat out vec4 v_color;

void main() {
    int base = int(a_text) * 5;
    vec4 normalLayer = texelFetch(u_texts, base + 3);
    if (normalLayer.xyz == vec3(0.0)) {  // left out (off the window, or flat)
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    vec4 r0 = texelFetch(u_texts, base);
    vec4 r1 = texelFetch(u_texts, base + 1);
    vec4 r2 = texelFetch(u_texts, base + 2);
    vec3 origin = vec3(r0.w, r1.w, r2.w);
    vec3 toEye = u_eye.w > 0.5 ? u_eye.xyz - origin : u_eye.xyz;
    if (dot(normalLayer.xyz, toEye) <= 0.0) {  // seen from behind: front face only
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    vec4 local = vec4(a_position, 0.0, 1.0);
    gl_Position = u_viewProj * vec4(dot(r0, local), dot(r1, local), dot(r2, local), 1.0);
    if (u_useLayer) gl_Position.z = (normalLayer.w * 2.0 - 1.0) * gl_Position.w;
    v_uv = a_uv;
    v_color = texelFetch(u_texts, base + 4);
}

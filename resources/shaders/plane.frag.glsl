#version 330 core
// Planes, fragment stage: the picture or colour, lit from both sides by the key light.
in vec2 v_uv;
in vec3 v_world;
uniform mat4 u_view;
uniform vec3 u_normal;
uniform int u_material;
uniform bool u_textured;
uniform sampler2D u_texture;
uniform samplerBuffer u_materials;
out vec4 fragColor;

void main() {
    vec4 base = texelFetch(u_materials, u_material * 4);
    if (u_textured) base *= texture(u_texture, v_uv);
    if (base.a < 0.004) discard;
    vec3 n = normalize(mat3(u_view) * u_normal);
    vec3 v = normalize(-(u_view * vec4(v_world, 1.0)).xyz);
    if (dot(n, v) < 0.0) n = -n;  // visible from both sides
    float diff = max(dot(n, vec3(-0.3308, 0.4548, 0.8269)), 0.0);
    fragColor = vec4(base.rgb * (0.45 + 0.55 * diff), base.a);
}

#version 330 core
// Round spheres, fragment stage: the ray against the sphere, its depth and its shading.
#include "common/lighting.glsl"

noperspective in vec4 v_nearPoint;
flat in vec3 v_centre;
flat in float v_radius;
flat in vec4 v_diffuse;
flat in vec4 v_ambient;
flat in vec4 v_specular;
flat in vec4 v_emissive;
flat in float v_layer;
uniform mat4 u_proj;
uniform bool u_ortho;
uniform bool u_useLayer;
out vec4 fragColor;

void main() {
    vec3 origin = v_nearPoint.xyz / v_nearPoint.w;
    vec3 d = u_ortho ? vec3(0.0, 0.0, -1.0) : normalize(origin);
    vec3 toCentre = v_centre - origin;
    float along = dot(toCentre, d);
    vec3 miss = toCentre - along * d;  // from the ray's closest point to the centre
    float h = v_radius * v_radius - dot(miss, miss);
    if (h < 0.0) discard;
    h = sqrt(h);
    float t = along - h;
    if (t < 0.0) t = along + h;  // the eye is inside: the far side
    if (t < 0.0) discard;
    vec3 hit = origin + t * d;
    vec4 clip = u_proj * vec4(hit, 1.0);
    gl_FragDepth = u_useLayer ? v_layer : clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
    vec3 normal = (hit - v_centre) / v_radius;
    if (dot(normal, d) > 0.0) normal = -normal;
    fragColor = vec4(shade(normal, -d, v_diffuse, v_ambient, v_specular, v_emissive), v_diffuse.a);
}

// The fragment stage of the ray-cast solids, shared by the sphere, cylinder and cone
// programs: casts the pixel's ray against the exact shape (same pixels as a fine mesh) and
// writes its depth. The stage file defines SHAPE (0 sphere, 1 cylinder, 2 cone) and
// pastes lighting.glsl first.
noperspective in vec4 v_nearObj;
noperspective in vec4 v_farObj;
noperspective in vec3 v_eyeDir;
flat in vec4 v_clipZ;
flat in vec4 v_clipW;
flat in vec3 v_normal0;
flat in vec3 v_normal1;
flat in vec3 v_normal2;
flat in vec4 v_diffuse;
flat in vec4 v_ambient;
flat in vec4 v_specular;
flat in vec4 v_emissive;
flat in float v_layer;
uniform bool u_ortho;
uniform bool u_useLayer;
out vec4 fragColor;

void main() {
    vec3 o = v_nearObj.xyz / v_nearObj.w;
    vec3 d = normalize(v_farObj.xyz / v_farObj.w - o);
    // Work from the point of the ray nearest the shape's centre, where the numbers are
    // small; s runs along the ray from there, and the near plane is at s = -tc.
    float tc = -dot(o, d);
    vec3 p = o + tc * d;
    float s = 1e30;
    vec3 n;
#if SHAPE == 0
    // Sphere of diameter 1.
    float h = 0.25 - dot(p, p);
    if (h < 0.0) discard;
    s = -sqrt(h);
    if (s < -tc) s = -s;  // the camera is inside: the far side
    if (s < -tc) discard;
    n = p + s * d;
#elif SHAPE == 1
    // Cylinder of diameter 1 along z, length 1, with both caps.
    float a = dot(d.xy, d.xy);
    if (a > 1e-12) {
        float b = dot(p.xy, d.xy);
        float disc = b * b - a * (dot(p.xy, p.xy) - 0.25);
        if (disc >= 0.0) {
            float r = sqrt(disc);
            float s0 = (-b - r) / a;
            if (s0 < -tc) s0 = (-b + r) / a;
            float z = p.z + s0 * d.z;
            if (s0 >= -tc && abs(z) <= 0.5) {
                s = s0;
                n = vec3(p.xy + s0 * d.xy, 0.0);
            }
        }
    }
    if (abs(d.z) > 1e-12) {
        float zc = d.z > 0.0 ? -0.5 : 0.5;  // the cap facing the ray
        float sc = (zc - p.z) / d.z;
        vec2 q = p.xy + sc * d.xy;
        if (sc >= -tc && sc < s && dot(q, q) <= 0.25) {
            s = sc;
            n = vec3(0.0, 0.0, zc);
        }
    }
    if (s == 1e30) discard;
#else
    // Cone: apex at y = -0.5, base of diameter 1 at y = +0.5.
    float q = p.y + 0.5;
    float a = d.x * d.x + d.z * d.z - 0.25 * d.y * d.y;
    float b = p.x * d.x + p.z * d.z - 0.25 * q * d.y;
    float c = p.x * p.x + p.z * p.z - 0.25 * q * q;
    if (abs(a) > 1e-12) {
        float disc = b * b - a * c;
        if (disc >= 0.0) {
            float r = sqrt(disc);
            for (int k = 0; k < 2; ++k) {
                float sk = (-b + (k == 0 ? -r : r)) / a;
                vec3 x = p + sk * d;
                if (sk >= -tc && sk < s && x.y >= -0.5 && x.y <= 0.5) {
                    s = sk;
                    n = vec3(x.x, -0.25 * (x.y + 0.5), x.z);
                }
            }
        }
    }
    if (abs(d.y) > 1e-12) {
        float sb = (0.5 - p.y) / d.y;
        vec3 x = p + sb * d;
        if (sb >= -tc && sb < s && x.x * x.x + x.z * x.z <= 0.25) {
            s = sb;
            n = vec3(0.0, 1.0, 0.0);
        }
    }
    if (s == 1e30) discard;
#endif
    vec4 hit = vec4(p + s * d, 1.0);
    gl_FragDepth = u_useLayer ? v_layer : clamp(dot(v_clipZ, hit) / dot(v_clipW, hit) * 0.5 + 0.5, 0.0, 1.0);

    vec3 normal = normalize(mat3(v_normal0, v_normal1, v_normal2) * n);
    vec3 v = u_ortho ? vec3(0.0, 0.0, 1.0) : -normalize(v_eyeDir);
    if (dot(normal, v) < 0.0) normal = -normal;
    vec3 colour = shade(normal, v, v_diffuse, v_ambient, v_specular, v_emissive);
    fragColor = vec4(colour, v_diffuse.a);
}

// Pasted by the stages that light a shape: the ray-cast solids, round spheres and ribbons.
//
// A key light fixed to the camera (above left, behind the viewer) plus ambient: round, lit
// shapes with a highlight from every view, and no side goes black. Eye space.
const vec3 KeyLight = vec3(-0.3308, 0.4548, 0.8269);
vec3 shade(vec3 normal, vec3 toViewer, vec4 diffuse, vec4 ambient, vec4 specular, vec4 emissive) {
    float lambert = max(dot(normal, KeyLight), 0.0);
    float highlight = lambert > 0.0
        ? pow(max(dot(normal, normalize(KeyLight + toViewer)), 0.0), max(emissive.w, 1.0))
        : 0.0;
    return emissive.rgb + ambient.rgb * 0.3 + diffuse.rgb * lambert * 0.85
           + specular.rgb * highlight * 0.5;
}

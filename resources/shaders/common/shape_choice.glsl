// Pasted by every solid's vertex stage (the ray-cast solids, round spheres and ribbons):
// each must agree with the others on which program draws a solid and leave it to that one.
// The renderer sorts the instances between the programs beforehand with the same rules
// (toolkit/scene/SolidPrograms.cpp): change them there too, or a program gets instances it
// drops and loses its share of the work again.
//
// Shared by the two ways of drawing a cylinder. The bar's ends in clip space (pulled in
// front of the eye) and its half-width in pixels at each end decide how it is drawn: a bar
// a few pixels wide or less, seen from the side, is a flat shaded ribbon (exact pixels,
// cheap); anything thicker, or seen end-on, is ray-cast.
uniform mat4 u_viewProj;
uniform float u_pixelSize;  // scene units per pixel at eye distance 1 (window: per pixel)
uniform vec2 u_viewportPx;
const float ThickPixels = 4.0;
struct Bar {
    vec4 a;
    vec4 b;
    float halfA;
    float halfB;
    int mode;  // 0: nothing to draw, 1: ribbon, 2: ray-cast
};
Bar barGeometry(vec3 c0, vec3 c1, vec3 c2, vec3 t) {
    Bar bar;
    bar.a = u_viewProj * vec4(t - 0.5 * c2, 1.0);
    bar.b = u_viewProj * vec4(t + 0.5 * c2, 1.0);
    const float wMin = 1e-3;
    bar.mode = 0;
    if (bar.a.w < wMin && bar.b.w < wMin) return bar;
    if (bar.a.w < wMin) bar.a = mix(bar.a, bar.b, (wMin - bar.a.w) / (bar.b.w - bar.a.w));
    if (bar.b.w < wMin) bar.b = mix(bar.b, bar.a, (wMin - bar.b.w) / (bar.a.w - bar.b.w));
    float radius = 0.5 * max(length(c0), length(c1));
    bar.halfA = radius / (u_pixelSize * bar.a.w);
    bar.halfB = radius / (u_pixelSize * bar.b.w);
    float widest = 2.0 * max(bar.halfA, bar.halfB);
    float lengthPx = length((bar.b.xy / bar.b.w - bar.a.xy / bar.a.w) * 0.5 * u_viewportPx);
    bar.mode = widest > ThickPixels || lengthPx < widest ? 2 : 1;
    return bar;
}

// A sphere scaled alike in every direction (the usual case) is drawn by the cheaper program
// for round spheres; any other ellipsoid by the general ray-cast.
bool isRound(vec3 c0, vec3 c1, vec3 c2) {
    float r = length(c0);
    float tolerance = 1e-4 * r;
    return r > 0.0 && abs(length(c1) - r) <= tolerance && abs(length(c2) - r) <= tolerance &&
           abs(dot(c0, c1)) <= tolerance * r && abs(dot(c0, c2)) <= tolerance * r &&
           abs(dot(c1, c2)) <= tolerance * r;
}

// The screen rectangle, in normalised device coordinates, that covers the box
// origin + box * s (s in -0.5..0.5 on each axis) seen through toClip. False when none of it
// is in front of the eye or it lies off the screen.
bool screenBounds(mat4 toClip, vec3 origin, mat3 box, out vec2 lo, out vec2 hi) {
    lo = vec2(1e30);
    hi = vec2(-1e30);
    int behind = 0;
    for (int i = 0; i < 8; ++i) {
        vec3 s = vec3((i & 1) != 0 ? 0.5 : -0.5, (i & 2) != 0 ? 0.5 : -0.5, (i & 4) != 0 ? 0.5 : -0.5);
        vec4 clip = toClip * vec4(origin + box * s, 1.0);
        if (clip.w <= 1e-5) { ++behind; continue; }
        lo = min(lo, clip.xy / clip.w);
        hi = max(hi, clip.xy / clip.w);
    }
    if (behind == 8) return false;
    if (behind > 0) { lo = vec2(-1.0); hi = vec2(1.0); }
    lo = max(lo, vec2(-1.0));
    hi = min(hi, vec2(1.0));
    return lo.x <= hi.x && lo.y <= hi.y;
}

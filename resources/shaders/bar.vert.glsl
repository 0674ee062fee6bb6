#version 330 core
// Cylinders a few pixels wide or less, seen from the side: a screen-aligned ribbon between
// the two ends, shaded like a cylinder across its width (the ray-cast draws the others).
#include "common/lighting.glsl"
#include "common/shape_choice.glsl"

layout(location = 0) in vec2 a_corner;  // x: which end, y: which side
layout(location = 1) in vec4 i_row0;
layout(location = 2) in vec4 i_row1;
layout(location = 3) in vec4 i_row2;
layout(location = 4) in vec4 i_extra;
uniform mat4 u_view;
// Clip z added to pull a line a few pixels' depth towards the eye: a line lying on a surface
// (the axis bar on the map) would otherwise sink into it along half its width and break
// into dashes.
uniform float u_depthBias;
uniform bool u_ortho;
uniform bool u_useLayer;
uniform samplerBuffer u_materials;
// Shaded at its two long edges as the cylinder would be a little inside its silhouette; a
// ribbon is at most a few pixels wide, so this shows its roundness at a fraction of the cost.
noperspective out vec4 v_colour;

void cull() { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); }

void main() {
    vec3 c0 = vec3(i_row0.x, i_row1.x, i_row2.x);
    vec3 c1 = vec3(i_row0.y, i_row1.y, i_row2.y);
    vec3 c2 = vec3(i_row0.z, i_row1.z, i_row2.z);
    vec3 t = vec3(i_row0.w, i_row1.w, i_row2.w);
    Bar bar = barGeometry(c0, c1, c2, t);
    if (bar.mode != 1 || length(c0) == 0.0 || length(c1) == 0.0) { cull(); return; }
    // A ribbon narrower than a pixel keeps a pixel's width and fades by the width it lacks
    // (down to a floor that keeps it visible): distant lines neither vanish nor flicker.
    float centreWidth = bar.halfA + bar.halfB;
    float alpha = clamp(centreWidth / 1.2, 0.3, 1.0);
    vec2 pa = bar.a.xy / bar.a.w;
    vec2 pb = bar.b.xy / bar.b.w;
    vec2 along = normalize((pb - pa) * u_viewportPx);
    vec2 across = vec2(-along.y, along.x);
    float side = a_corner.y * 2.0 - 1.0;
    vec4 end = a_corner.x < 0.5 ? bar.a : bar.b;
    float halfWidth = max(a_corner.x < 0.5 ? bar.halfA : bar.halfB, 0.6);
    gl_Position = end + vec4(across * side * halfWidth * 2.0 / u_viewportPx * end.w, 0.0, 0.0);
    if (u_useLayer)
        gl_Position.z = (i_extra.y * 2.0 - 1.0) * gl_Position.w;
    else
        gl_Position.z += u_depthBias;

    vec3 axis = normalize(mat3(u_view) * c2);
    vec3 centre = (u_view * vec4(t, 1.0)).xyz;
    vec3 toViewer = u_ortho ? vec3(0.0, 0.0, 1.0) : normalize(-centre);
    vec3 s = cross(axis, toViewer);
    s = length(s) > 1e-6 ? normalize(s) : vec3(across, 0.0);
    if (dot(s.xy, across) < 0.0) s = -s;
    vec3 front = cross(s, axis);
    if (dot(front, toViewer) < 0.0) front = -front;
    vec3 normal = normalize(s * side * 0.7 + front * 0.714);
    int material = int(i_extra.x) * 4;
    vec4 diffuse = texelFetch(u_materials, material);
    v_colour = vec4(shade(normal, toViewer, diffuse, texelFetch(u_materials, material + 1),
                          texelFetch(u_materials, material + 2),
                          texelFetch(u_materials, material + 3)),
                    diffuse.a * alpha);
}

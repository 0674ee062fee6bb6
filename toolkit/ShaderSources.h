// ShaderSources.h - GLSL 330 core sources of the renderer's four programs.
#pragma once

namespace tk::shaders {

// Uniforms and the function that decide how a cylinder is drawn; the renderer puts it in
// front of SolidVertex and BarVertex (after the version line).
extern const char* const BarGeometry;

// Spheres, cylinders and cones: one screen-aligned quad per instance covering the shape's
// bounding box on screen; the fragment shader casts the pixel's ray against the exact shape
// (same pixels as a fine mesh) and writes its depth. Without a version line: the renderer
// prepends "#version 330 core" and "#define SHAPE n" (0 sphere, 1 cylinder, 2 cone).
extern const char* const SolidVertex;
extern const char* const SolidFragment;

// Cylinders a few pixels wide or less, seen from the side: a screen-aligned ribbon between
// the two ends, shaded like a cylinder across its width (the ray-cast draws the others).
// Without a version line, like SolidVertex.
extern const char* const BarVertex;
extern const char* const BarFragment;

// Glyph quads of all texts; per-text transforms come from a buffer texture.
extern const char* const TextVertex;
extern const char* const TextFragment;

extern const char* const LineVertex;
extern const char* const LineFragment;

extern const char* const PlaneVertex;
extern const char* const PlaneFragment;

}  // namespace tk::shaders

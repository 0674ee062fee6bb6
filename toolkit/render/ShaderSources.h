// ShaderSources.h - GLSL 330 core sources of the renderer's four programs.
#pragma once

namespace tk::shaders {

// The lighting function shade(), put in front of the programs that light (after the
// version line and any defines).
extern const char* const Lighting;

// Uniforms and functions that decide which program draws a solid (round sphere or general
// ellipsoid; ribbon or ray-cast cylinder); the renderer puts it in front of every solid's
// vertex shader (after the version line).
extern const char* const ShapeChoice;

// Spheres scaled alike in every direction: the ray-cast in eye space, cheaper than the
// general one. Without a version line; the fragment shader needs Lighting in front.
extern const char* const BallVertex;
extern const char* const BallFragment;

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

} // namespace tk::shaders

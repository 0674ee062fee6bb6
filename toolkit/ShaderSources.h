// ShaderSources.h - GLSL 330 core sources of the renderer's four programs.
#pragma once

namespace tk::shaders {

// Spheres, cylinders and cones: one camera-facing quad per instance covering the shape's
// bounding box on screen; the fragment shader casts the pixel's ray against the exact shape
// (same pixels as a fine mesh) and writes its depth.
extern const char* const SolidVertex;
extern const char* const SolidFragment;

// Glyph quads of all texts; per-text transforms come from a buffer texture.
extern const char* const TextVertex;
extern const char* const TextFragment;

extern const char* const LineVertex;
extern const char* const LineFragment;

extern const char* const PlaneVertex;
extern const char* const PlaneFragment;

}  // namespace tk::shaders

#version 330 core
// Ray-cast cylinders, vertex stage: cylinders thicker than a few pixels, or seen end-on.
// Thinner ones are ribbons, drawn by the bar program.
#define SHAPE 1
#include "common/shape_choice.glsl"
#include "common/raycast.vert.glsl"

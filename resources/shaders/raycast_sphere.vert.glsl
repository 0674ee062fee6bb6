#version 330 core
// Ray-cast spheres, vertex stage: spheres not scaled alike in every direction (ellipsoids).
// Round spheres are left to the cheaper ball program.
#define SHAPE 0
#include "common/shape_choice.glsl"
#include "common/raycast.vert.glsl"

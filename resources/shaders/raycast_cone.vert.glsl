#version 330 core
// Ray-cast cones, vertex stage: apex at local -y, base at +y.
#define SHAPE 2
#include "common/shape_choice.glsl"
#include "common/raycast.vert.glsl"

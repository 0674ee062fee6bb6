#version 330 core
// Ray-cast cylinders, fragment stage: see raycast_cylinder.vert.glsl.
#define SHAPE 1
#include "common/lighting.glsl"
#include "common/raycast.frag.glsl"

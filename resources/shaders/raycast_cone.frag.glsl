#version 330 core
// Ray-cast cones, fragment stage: see raycast_cone.vert.glsl.
#define SHAPE 2
#include "common/lighting.glsl"
#include "common/raycast.frag.glsl"

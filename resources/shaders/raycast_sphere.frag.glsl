#version 330 core
// Ray-cast spheres, fragment stage: see raycast_sphere.vert.glsl.
#define SHAPE 0
#include "common/lighting.glsl"
#include "common/raycast.frag.glsl"

// FixedScene.h - the part of the scene that exists for the whole run: lights, the camera
// on its rig, the two grids, the map plane, the axis arrow, the scale bar and the two axis
// texts.
#pragma once

#include "Palette.h"

#include <Object.h>

namespace orvanta {

struct FixedScene {
    tk::Object Light1, Light2;
    tk::Object Dummy1, Camera1; // the rig and the camera hanging on it
    tk::Object Grid3D1, Plane1, Grid3D2;
    tk::Object Cylinder1, Cone1, Text3D1;                // +X axis arrow and its text
    tk::Object Cylinder2, Cylinder3, Cylinder4, Text3D2; // scale bar and its text
};

// Creates the fixed objects in the scene and makes Camera1 the camera the view draws with.
FixedScene CreateFixedScene(tk::Scene& scene, const Palette& palette);

} // namespace orvanta

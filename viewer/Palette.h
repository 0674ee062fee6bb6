// Palette.h - the twenty-two lit materials every galaxy, legend row, text and fixed object
// takes its look from, and the choice of a galaxy colour's material.
#pragma once

#include "GalaxyTypes.h"

#include <Material.h>

#include <array>

namespace tk {
class Scene;
}

namespace orvanta {

struct Palette {
    // Indexed by GalaxyColour code 0 (Red) to 17 (DarkBlue).
    std::array<tk::Material*, 18> Galaxy{};
    tk::Material* LightMaterialSource1 = nullptr; // red: the first current material
    tk::Material* LightMaterialSourceLabels = nullptr;
    tk::Material* LightMaterialSourceCone = nullptr;
    tk::Material* LightMaterialSourcePlane = nullptr;
};

// Creates the palette's materials in the scene, in table order.
Palette CreatePalette(tk::Scene& scene);

// Re-points `current` at the material of a galaxy colour; Default (18) and any other code
// outside the table leave it where it is.
void SelectGalaxyMaterial(const Palette& palette, GalaxyColour colour, tk::MaterialRef& current);

} // namespace orvanta

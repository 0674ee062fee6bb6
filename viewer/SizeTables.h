// SizeTables.h - the sizes behind the seventeen size steps of spheres, drop lines and
// labels. Step 8 is the neutral size; a step outside 0..16 gives the neutral size.
#pragma once

#include "GalaxyTypes.h"

#include <cstdint>

namespace orvanta {

// The current step of each of the three sizes.
struct SizeSteps {
    SizeStep Spheres = NeutralSizeStep;
    SizeStep Lines = NeutralSizeStep;
    SizeStep Labels = NeutralSizeStep;
};

float LineWidthForStep(std::uint8_t step);
float SphereSizeForStep(std::uint8_t step);
float LabelScaleForStep(std::uint8_t step);

} // namespace orvanta

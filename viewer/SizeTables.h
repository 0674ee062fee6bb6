// SizeTables.h - the sizes behind the seventeen size steps of spheres, drop lines and
// labels. Step 8 is the neutral size.
#pragma once

#include "GalaxyTypes.h"

namespace orvanta {

// The current step of each of the three sizes.
struct SizeSteps {
    SizeStep Spheres = NeutralSizeStep;
    SizeStep Lines = NeutralSizeStep;
    SizeStep Labels = NeutralSizeStep;
};

float LineWidthForStep(SizeStep step);
float SphereSizeForStep(SizeStep step);
float LabelScaleForStep(SizeStep step);

} // namespace orvanta

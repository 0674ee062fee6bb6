// SizeTables.h - the sizes behind the seventeen size steps of spheres, drop lines and
// labels. Step 8 is the neutral size; a step outside 0..16 gives the neutral size.
#pragma once

#include <cstdint>

namespace orvanta {

float LineWidthForStep(std::uint8_t step);
float SphereSizeForStep(std::uint8_t step);
float LabelScaleForStep(std::uint8_t step);

} // namespace orvanta

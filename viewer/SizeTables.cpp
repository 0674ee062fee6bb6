/*
 * Maps a size step to the float that draws it by indexing one of three fixed tables of seventeen
 * entries, for line width, sphere size and label scale. Each public function takes the step's
 * index and passes it, with its own table, to the shared Lookup.
 */
#include "SizeTables.h"

#include <array>

namespace orvanta {

namespace {

constexpr std::array<float, 17> LineWidths = {0.01f, 0.015f, 0.02f, 0.03f, 0.04f, 0.05f,
                                              0.06f, 0.08f,  0.1f,  0.11f, 0.12f, 0.13f,
                                              0.14f, 0.15f,  0.16f, 0.17f, 0.18f};
constexpr std::array<float, 17> SphereSizes = {0.15f, 0.2f,  0.25f, 0.3f,  0.4f, 0.5f,
                                               0.6f,  0.8f,  1.0f,  1.25f, 1.5f, 1.75f,
                                               2.0f,  2.25f, 2.5f,  2.75f, 3.0f};
// Up to index 8 this matches the sphere table. Above it, labels grow by 0.1 a step where spheres
// grow by 0.25, so step 16 gives labels 1.8 against spheres 3.0.
constexpr std::array<float, 17> LabelScales = {0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f,
                                               0.6f,  0.8f, 1.0f,  1.1f, 1.2f, 1.3f,
                                               1.4f,  1.5f, 1.6f,  1.7f, 1.8f};

// SizeStep holds its index within 0..16, so every step has its entry.
float Lookup(const std::array<float, 17>& table, int step) {
    return table[static_cast<std::size_t>(step)];
}

} // namespace

float LineWidthForStep(SizeStep step) {
    // Example: step 0 gives 0.01 and step 16 gives 0.18.
    return Lookup(LineWidths, step.Index());
}
float SphereSizeForStep(SizeStep step) {
    return Lookup(SphereSizes, step.Index());
}
float LabelScaleForStep(SizeStep step) {
    return Lookup(LabelScales, step.Index());
}

} // namespace orvanta

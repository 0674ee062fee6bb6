// ViewDefaults.h - the header values that make a new set readable when it first opens:
// a display unit whose grid captions are short numbers, and a camera distance and grid
// height that keep the whole set in view however the user turns it.
#pragma once

#include "ImportOptions.h"
#include "SetFileContents.h"

#include <optional>

namespace orvanta::import {

struct ViewChoice {
    DistanceUnit DisplayUnit = DistanceUnit::Mpc;
    std::optional<double> CameraZ;   // unset: the viewer's default (-70)
    std::optional<double> GridRaise; // unset: the viewer's default (15)
};

// Computed from the records of `contents` (InputUnit, InputSystem and DisplaySystem set)
// with the viewer's own position and fitting stages; the options' values win.
ViewChoice ChooseView(const SetFileContents& contents, const ImportOptions& options);

} // namespace orvanta::import

#include "PanelState.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

void TrackBarState::SetValue(double value) {
    if (std::isnan(value))
        return;
    const float held = std::clamp(static_cast<float>(value), min_, max_);
    if (held == value_)
        return;
    value_ = held;
    if (onChange_)
        onChange_();
}

} // namespace orvanta

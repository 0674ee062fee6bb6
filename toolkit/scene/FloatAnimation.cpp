#include "FloatAnimation.h"

#include <cmath>

namespace tk {

float FloatAnimation::ValueAt(double position) const {
    const double duration = duration_;
    if (!(duration > 0))
        return stop_;
    double t = position;
    if (!loop_) {
        const double end = autoReverse_ ? 2 * duration : duration;
        t = std::min(t, end);
        if (autoReverse_ && t > duration)
            t = end - t;
    } else if (autoReverse_) {
        const double c = std::fmod(t, 2 * duration);
        t = c <= duration ? c : 2 * duration - c;
    } else {
        t = std::fmod(t, duration);
    }
    const double e = easing_.valueForProgress(t / duration);
    return static_cast<float>(start_ + (double(stop_) - start_) * e);
}

void FloatAnimation::Apply(float value) {
    set_(value);
    if (onProcess_)
        onProcess_();
}

void FloatAnimation::SetEnabled(bool enabled, double now) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled) {
        start_ = get_();
        position_ = 0;
        lastTick_ = now;
        Apply(ValueAt(0));
        return;
    }
    Apply(stop_);
    if (onFinish_)
        onFinish_();
}

void FloatAnimation::SetPause(bool paused, double now) {
    if (paused == paused_)
        return;
    if (enabled_ && !paused_)
        position_ += now - lastTick_;
    paused_ = paused;
    lastTick_ = now;
}

void FloatAnimation::Tick(double now) {
    if (!enabled_ || paused_) {
        lastTick_ = now;
        return;
    }
    position_ += now - lastTick_;
    lastTick_ = now;
    Apply(ValueAt(position_));
}

} // namespace tk

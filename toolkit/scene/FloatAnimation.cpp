#include "FloatAnimation.h"

#include <algorithm>
#include <cmath>

namespace tk {

float FloatAnimation::ValueAt(double t) const {
    const double duration = duration_;
    if (!(duration > 0))
        return stop_;
    const double e = easing_.valueForProgress(std::clamp(t / duration, 0.0, 1.0));
    return static_cast<float>(start_ + (double(stop_) - start_) * e);
}

// A back-and-forth animation moves along a cycle of 2 * Duration: the phase is t on the way
// out and 2 * Duration - t on the way back. A single modulo keeps a long pause-free step
// (a stalled timer, a long scripted wait) exact instead of looping run by run.
void FloatAnimation::Advance(double seconds) {
    const double duration = duration_;
    // An overlong run waits for the next tick to end it, also across a pause.
    if (!(duration > 0) || !(seconds > 0) || t_ > duration)
        return;
    if (!autoReverse_) {
        t_ = loop_ ? std::fmod(t_ + seconds, duration) : std::min(t_ + seconds, duration);
        return;
    }
    const double cycle = 2 * duration;
    double phase = (reversing_ ? cycle - t_ : t_) + seconds;
    phase = loop_ ? std::fmod(phase, cycle) : std::min(phase, cycle);
    reversing_ = phase > duration;
    t_ = reversing_ ? cycle - phase : phase;
}

void FloatAnimation::EndOverlongRun() {
    const double duration = duration_;
    if (autoReverse_) {
        t_ = duration;
        reversing_ = true;
    } else {
        t_ = loop_ ? 0 : duration;
    }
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
        t_ = 0;
        reversing_ = false;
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
        Advance(now - lastTick_);
    paused_ = paused;
    lastTick_ = now;
}

void FloatAnimation::Tick(double now) {
    const double elapsed = now - lastTick_;
    lastTick_ = now;
    if (!enabled_ || paused_)
        return;
    if (t_ > double(duration_))
        EndOverlongRun();
    else
        Advance(elapsed);
    Apply(ValueAt(t_));
}

} // namespace tk

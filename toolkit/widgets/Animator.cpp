#include "Animator.h"

#include "ErrorGuard.h"
#include "FloatAnimation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tk {

Animator::Animator(QObject* parent, AnimationClock clock) : QObject(parent), clock_(clock) {
    elapsed_.start();
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void Animator::Wake() {
    if (clock_ == AnimationClock::Timer && !timer_.isActive())
        timer_.start();
}

double Animator::Now() const {
    if (clock_ == AnimationClock::Manual)
        return manualNow_;
    return timerStart_ + elapsed_.nsecsElapsed() / 1e9;
}

void Animator::SetClock(AnimationClock clock) {
    if (clock == clock_)
        return;
    if (clock == AnimationClock::Manual) {
        manualNow_ = Now();
        timer_.stop();
        clock_ = clock;
        return;
    }
    timerStart_ = manualNow_;
    elapsed_.restart();
    clock_ = clock;
    Wake(); // an animation the script started runs on
}

// Tick times are counted from the start of the span rather than added up tick by tick, so
// rounding does not build up over a long span and the last tick lands on the end exactly.
// The count stays a double: a span too long for an integer count must not overflow one.
void Animator::Advance(double seconds) {
    if (clock_ != AnimationClock::Manual)
        throw std::logic_error("Animator::Advance needs the manual clock");
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument("Animator::Advance: the span must be finite and not negative");
    if (seconds == 0)
        return;
    const double start = manualNow_;
    const double end = start + seconds;
    // A span a hair over a whole number of ticks (0.05 s is 3.0000000000000004 ticks) gets
    // no extra sliver of a tick.
    const double ticks = std::max(1.0, std::ceil(seconds / TickSeconds - 1e-9));
    for (double k = 1; k < ticks; ++k) {
        manualNow_ = std::min(start + k * TickSeconds, end);
        Tick();
    }
    manualNow_ = end;
    Tick();
}

void Animator::Tick() {
    bool moved = false;
    const double now = Now();
    for (FloatAnimation* animation : animations_) {
        if (animation->Enabled() && !animation->Paused()) {
            Guarded([animation, now] { animation->Tick(now); });
            moved = true;
        }
    }
    if (!moved) {
        timer_.stop(); // nothing runs: no wake-ups until a handler starts something
        return;
    }
    if (afterTick_)
        Guarded(afterTick_);
}

} // namespace tk

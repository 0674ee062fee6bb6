#include "Animator.h"

#include "ErrorGuard.h"
#include "FloatAnimation.h"

namespace tk {

Animator::Animator(QObject* parent) : QObject(parent) {
    clock_.start();
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void Animator::Wake() {
    if (!timer_.isActive())
        timer_.start();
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

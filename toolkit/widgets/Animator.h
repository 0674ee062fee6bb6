// Animator.h - the timer that moves float animations on while the event loop runs.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace tk {

class FloatAnimation;

// Ticks its animations about sixty times a second, each progress handler inside the error
// guard, then runs `afterTick` (the window shows what the handlers changed). The timer stops
// when no animation runs; call Wake() after anything that may have started one.
class Animator : public QObject {
    Q_OBJECT

  public:
    explicit Animator(QObject* parent = nullptr);
    void Add(FloatAnimation* animation) { animations_.push_back(animation); }
    void SetAfterTick(std::function<void()> handler) { afterTick_ = std::move(handler); }
    void Wake();
    // Seconds on the animator's clock; pass it to SetEnabled and SetPause.
    double Now() const { return clock_.nsecsElapsed() / 1e9; }

  private:
    void Tick();

    QTimer timer_;
    QElapsedTimer clock_;
    std::vector<FloatAnimation*> animations_;
    std::function<void()> afterTick_;
};

} // namespace tk

// Animator.h - the clock that moves float animations on: a timer while the event loop runs,
// or a manual clock that moves only when the caller advances it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace tk {

class FloatAnimation;

// Timer: the wall clock, ticked by a timer about sixty times a second (the interactive
// program). Manual: time stands still until Advance moves it, so that a script gives the
// same frames and values on every machine, however slow; no timer ever runs.
enum class AnimationClock { Timer, Manual };

// Each tick moves every running animation to the clock's time, each progress handler
// inside the error guard, then runs `afterTick` (the window shows what the handlers
// changed). A tick in which no animation runs does neither, and stops the timer; call
// Wake() after anything that may have started one.
class Animator : public QObject {
    Q_OBJECT

  public:
    // The length of one of the manual clock's ticks.
    static constexpr double TickSeconds = 1.0 / 60;

    explicit Animator(QObject* parent = nullptr, AnimationClock clock = AnimationClock::Timer);
    void Add(FloatAnimation* animation) { animations_.push_back(animation); }
    void SetAfterTick(std::function<void()> handler) { afterTick_ = std::move(handler); }
    // Starts the timer if it is idle; nothing with the manual clock.
    void Wake();
    // Seconds on the animator's clock; pass it to SetEnabled and SetPause.
    double Now() const;
    AnimationClock Clock() const { return clock_; }
    // Switches the clock and keeps the time where it is, so that running animations go on
    // without a jump: a script runs on the manual clock, then the window goes on with the
    // timer from the state the script left.
    void SetClock(AnimationClock clock);

    // Manual clock only (std::logic_error otherwise): moves the time on by exactly `seconds`
    // in ticks of TickSeconds, the last one shortened so that the ticks add up to `seconds`.
    // Each is a full tick as above. Throws std::invalid_argument for a negative or
    // non-finite span; zero does nothing.
    void Advance(double seconds);

  private:
    void Tick();

    AnimationClock clock_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    double timerStart_ = 0; // the time the timer's clock had when elapsed_ started
    double manualNow_ = 0;
    std::vector<FloatAnimation*> animations_;
    std::function<void()> afterTick_;
};

} // namespace tk

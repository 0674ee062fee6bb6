// FloatAnimation.h - a looping animation of one float property, driven by explicit ticks.
//
// The property follows start + (stop - start) * e(t / Duration), t being the time position
// in seconds and e the easing (linear, or quadratic in and out: QEasingCurve's InOutQuad).
// With Loop and without AutoReverse, t restarts at 0 after Duration; with AutoReverse it
// runs back to 0 and then forward again. Time comes from the caller's Tick(now), so tests
// drive it with a clock of their own and the program with an Animator's timer.
#pragma once

#include <QEasingCurve>

#include <functional>

namespace tk {

enum class Interpolation { Linear, Quadratic };

class FloatAnimation {
  public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    FloatAnimation(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}

    float Duration() const { return duration_; }
    // Takes effect at once, also while running: the time position in seconds is kept.
    void SetDuration(float seconds) { duration_ = seconds; }
    float StartValue() const { return start_; }
    void SetStartValue(float value) { start_ = value; }
    float StopValue() const { return stop_; }
    void SetStopValue(float value) { stop_ = value; }
    void SetLoop(bool loop) { loop_ = loop; }
    void SetAutoReverse(bool reverse) { autoReverse_ = reverse; }
    void SetInterpolation(Interpolation interpolation) {
        easing_ = QEasingCurve(interpolation == Interpolation::Linear ? QEasingCurve::Linear
                                                                      : QEasingCurve::InOutQuad);
    }
    void SetOnProcess(std::function<void()> handler) { onProcess_ = std::move(handler); }
    void SetOnFinish(std::function<void()> handler) { onFinish_ = std::move(handler); }

    bool Enabled() const { return enabled_; }
    // Enabling starts from the property's current value at time 0 and raises the progress
    // event once. Disabling (also while paused) sets the stop value, raises the progress
    // event once more and then the finish event. Setting the current state does nothing.
    void SetEnabled(bool enabled, double now);
    bool Paused() const { return paused_; }
    // While paused the time does not advance and no progress event is raised.
    void SetPause(bool paused, double now);

    // Moves the time on to `now` (seconds on the caller's clock) and sets the property.
    void Tick(double now);
    double TimePosition() const { return position_; }

  private:
    float ValueAt(double position) const;
    void Apply(float value);

    Getter get_;
    Setter set_;
    float duration_ = 1;
    float start_ = 0;
    float stop_ = 1;
    bool loop_ = false;
    bool autoReverse_ = false;
    QEasingCurve easing_{QEasingCurve::Linear};
    std::function<void()> onProcess_;
    std::function<void()> onFinish_;
    bool enabled_ = false;
    bool paused_ = false;
    double position_ = 0; // seconds since the start, pauses excluded
    double lastTick_ = 0;
};

} // namespace tk

// FloatAnimation.h - a looping animation of one float property, driven by explicit ticks.
//
// The property follows start + (stop - start) * e(t / Duration), t being the time position
// in seconds and e the easing (linear, or quadratic in and out: QEasingCurve's InOutQuad).
// With Loop and without AutoReverse, t restarts at 0 after Duration; with AutoReverse it
// runs back to 0 and then forward again. Time comes from the caller's Tick(now), so tests
// drive it with a clock of their own and the program with an Animator's timer.
//
// The animation keeps t and the direction of the current run, not the seconds since its
// start: a new Duration then leaves the property where the run had it in seconds, and a
// speed change after several runs does not jump to wherever the total time would fall.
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
    // Takes effect at once, also while running: t and the direction are kept. A t beyond
    // the new duration ends the run at the next tick (see Tick).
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

    // Moves the time on to `now` (seconds on the caller's clock) and sets the property. If
    // a shorter duration has left t beyond its end, this tick ends the run instead: a
    // looping run starts again at its start value, a back-and-forth run turns back.
    void Tick(double now);
    // t: seconds into the current run, from 0 to Duration.
    double TimePosition() const { return t_; }
    // A back-and-forth run on its way from Duration back to 0.
    bool Reversing() const { return reversing_; }

  private:
    void Advance(double seconds);
    void EndOverlongRun();
    float ValueAt(double t) const;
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
    double t_ = 0;
    bool reversing_ = false;
    double lastTick_ = 0;
};

} // namespace tk

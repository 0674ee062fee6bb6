// TrackBar.h - a horizontal slider with a floating-point Value between Min and Max.
#pragma once

#include <QWidget>

#include <functional>

class QStyleOptionSlider;

namespace tk {

// The value is kept exactly as set (single precision), not rounded to slider steps. The
// change handler runs whenever the value changes, also when the program sets it, but not
// when it is set to the value it already has. Values outside Min..Max are clamped; a NaN
// is ignored. The user drags the handle or clicks the groove (the value jumps there), or
// uses the keys: arrows by KeyStep, Page Up/Down by ten steps, Home/End to the ends. A
// handler run by the user's input goes through the error guard; one run by SetValue
// reaches the caller's guard instead.
class TrackBar : public QWidget {
    Q_OBJECT

  public:
    explicit TrackBar(QWidget* parent = nullptr);

    float Value() const { return value_; }
    void SetValue(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    // Raising Min above Max raises Max with it (and the other way round); the value is
    // clamped into the new range, which runs the handler if it moves.
    void SetMin(float min);
    void SetMax(float max);
    void SetRange(float min, float max);

    float KeyStep() const { return keyStep_; }
    void SetKeyStep(float step) { keyStep_ = step; }

    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    static constexpr int kSteps = 100000; // resolution of the painted handle position
    void InitStyleOption(QStyleOptionSlider* option) const;
    float ValueAtX(double x) const;
    void SetValueByUser(float value);

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 100.0f;
    float keyStep_ = 1.0f;
    bool dragging_ = false;
    double dragOffset_ = 0.0; // pointer x minus handle centre when the drag began
    std::function<void()> onChange_;
};

} // namespace tk

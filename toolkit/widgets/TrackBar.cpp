/*
 * Implements TrackBar by drawing and hit-testing through the current style's slider control. The
 * float value is mapped to an integer handle position out of kSteps. InitStyleOption fills the
 * option both for painting and for finding the groove and handle rectangles, so what is drawn and
 * what the mouse maps to share one geometry. Mouse and key input go through SetValueByUser, which
 * wraps SetValue in the error guard. Program calls to SetValue and to the range setters run the
 * change handler without a guard, so its exception reaches the caller.
 */
#include "TrackBar.h"

#include "ErrorGuard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

namespace tk {

TrackBar::TrackBar(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TrackBar::SetValue(float value) {
    // Checked before clamping, because std::clamp passes a NaN straight through (every comparison
    // with it is false) and it would be stored.
    if (std::isnan(value))
        return;
    const float clamped = std::clamp(value, min_, max_);
    // An unchanged value neither repaints nor runs the handler.
    if (clamped == value_)
        return;
    value_ = clamped;
    update();
    // value_ is stored first, so a handler that reads Value() sees the new value.
    if (onChange_)
        onChange_();
}

void TrackBar::SetMin(float min) {
    if (std::isnan(min))
        return;
    min_ = min;
    // Keeps min_ <= max_: SetMin(150) with max 100 gives the range 150..150.
    max_ = std::max(max_, min);
    // Re-clamps the current value into the new range; the handler runs only if that moves it.
    SetValue(value_);
    // Repaints even when the value stays, because the handle's position depends on the range too.
    update();
}

void TrackBar::SetMax(float max) {
    if (std::isnan(max))
        return;
    max_ = max;
    min_ = std::min(min_, max);
    SetValue(value_);
    update();
}

void TrackBar::SetRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max))
        return;
    // Arguments in either order give the same range.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    SetValue(value_);
    update();
}

QSize TrackBar::sizeHint() const {
    return QSize(120, 19);
}
QSize TrackBar::minimumSizeHint() const {
    return QSize(20, 15);
}

void TrackBar::InitStyleOption(QStyleOptionSlider* option) const {
    option->initFrom(this);
    option->orientation = Qt::Horizontal;
    option->minimum = 0;
    option->maximum = kSteps;
    const double span = double(max_) - double(min_);
    // A zero span (Min equal to Max) would divide by zero, so the handle sits at the left end.
    // Otherwise, value 25 in 0..100 gives 0.25 × 100000 = position 25000.
    const double fraction = span > 0 ? (double(value_) - min_) / span : 0.0;
    option->sliderPosition = int(std::lround(fraction * kSteps));
    option->sliderValue = option->sliderPosition;
    option->subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option->tickPosition = QSlider::NoTicks;
    if (dragging_) {
        option->activeSubControls = QStyle::SC_SliderHandle;
        option->state |= QStyle::State_Sunken;
    }
}

void TrackBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider option;
    InitStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

// The value whose handle centre would sit at widget x.
float TrackBar::ValueAtX(double x) const {
    QStyleOptionSlider option;
    InitStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // At least 1, so a handle as wide as the groove cannot cause a division by zero.
    const double travel = std::max(1, groove.width() - handle.width());
    // Measures from the handle centre at the groove's left end: groove x 0, width 120, handle 20
    // gives travel 100, and x 60 gives (60 − 0 − 10) / 100 = 0.5, the middle value.
    const double fraction = std::clamp((x - groove.x() - handle.width() / 2.0) / travel, 0.0, 1.0);
    return float(min_ + fraction * (double(max_) - double(min_)));
}

void TrackBar::SetValueByUser(float value) {
    // If the handler throws, the guard reports the error, but value_ has already been changed and
    // stays.
    Guarded([this, value] { SetValue(value); });
}

void TrackBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    QStyleOptionSlider option;
    InitStyleOption(&option);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const double x = event->position().x();
    // Set for both cases, so later move events drag the handle whether or not the press hit it.
    dragging_ = true;
    if (handle.contains(event->position().toPoint())) {
        // Grabbing the handle keeps the pointer's offset from its centre, so the handle does not
        // jump under the pointer; a click on the groove jumps the value there with no offset.
        dragOffset_ = x - handle.center().x();
    } else {
        dragOffset_ = 0.0;
        SetValueByUser(ValueAtX(x));
    }
    update();
}

void TrackBar::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    // Subtracting the offset keeps the same point of the handle under the pointer during the drag.
    SetValueByUser(ValueAtX(event->position().x() - dragOffset_));
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        update();
    }
}

void TrackBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        // Steps may leave the range; SetValue clamps them, so at Min another Left press changes
        // nothing and runs no handler.
        SetValueByUser(value_ - keyStep_);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        SetValueByUser(value_ + keyStep_);
        break;
    case Qt::Key_PageDown:
        SetValueByUser(value_ - 10 * keyStep_);
        break;
    case Qt::Key_PageUp:
        SetValueByUser(value_ + 10 * keyStep_);
        break;
    case Qt::Key_Home:
        SetValueByUser(min_);
        break;
    case Qt::Key_End:
        SetValueByUser(max_);
        break;
    default:
        // Keys not used here go to QWidget, which passes them on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace tk

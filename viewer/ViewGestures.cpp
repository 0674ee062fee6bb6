#include "ViewGestures.h"

#include <cmath>

namespace orvanta {

namespace {

// A point in front of the rig follows the pointer: a drag to the right turns the turntable
// back (Y down), a drag downwards lifts the eye over the scene (X down, towards the view
// from above) and brings the grid down with the pointer (the rig up).
BarValues Turned(const ViewBars& bars, QPointF delta) {
    return {{Control::TBRotY, TurnAngle(bars.rotY, -delta.x() * TurnDegreesPerPixel)},
            {Control::TBRotX, TurnAngle(bars.rotX, -delta.y() * TurnDegreesPerPixel)}};
}

BarValues Raised(const ViewBars& bars, QPointF delta) {
    return {{Control::TBRaiseLowerGridAlongZ, float(bars.grid + delta.y() * GridUnitsPerPixel)}};
}

} // namespace

ViewDrag::ViewDrag(DragKind kind, QPointF pressed, const ViewBars& bars, double clickDistance)
    : kind_(kind), anchor_(pressed), start_(bars), clickDistance_(clickDistance) {}

BarValues ViewDrag::MoveTo(QPointF position) {
    if (!dragging_) {
        const QPointF moved = position - anchor_;
        if (std::hypot(moved.x(), moved.y()) < clickDistance_)
            return {};
        dragging_ = true;
        anchor_ = position;
    }
    const QPointF delta = position - anchor_;
    return kind_ == DragKind::Turn ? Turned(start_, delta) : Raised(start_, delta);
}

float TurnAngle(float start, double degrees) {
    double angle = std::fmod(double(start) + degrees, 360.0);
    if (angle < 0)
        angle += 360.0;
    if (angle > 359.0)
        angle = angle < 359.5 ? 359.0 : 0.0;
    return float(angle);
}

// The bar holds the value within its range.
BarValues WheelZoom(float zoom, double notches) {
    return {{Control::TBPositionZ, float(zoom + notches * ZoomPerNotch)}};
}

BarValues KeyMoves(int key, Qt::KeyboardModifiers modifiers, const ViewBars& bars) {
    const double step = (modifiers & Qt::ShiftModifier) ? 1.0 : KeyTurnDegrees;
    const double pixels = step / TurnDegreesPerPixel; // as far as a drag that turns `step`
    switch (key) {
    case Qt::Key_Left:
        return {Turned(bars, {-pixels, 0}).front()};
    case Qt::Key_Right:
        return {Turned(bars, {pixels, 0}).front()};
    case Qt::Key_Up:
        return {Turned(bars, {0, -pixels}).back()};
    case Qt::Key_Down:
        return {Turned(bars, {0, pixels}).back()};
    case Qt::Key_Plus:
    case Qt::Key_Equal: // "+" without Shift on many keyboards
        return WheelZoom(bars.zoom, 1);
    case Qt::Key_Minus:
        return WheelZoom(bars.zoom, -1);
    case Qt::Key_Home:
        return ResetValues();
    default:
        return {};
    }
}

BarValues ResetValues() {
    BarValues values;
    for (Control bar : {Control::TBRotX, Control::TBRotY, Control::TBRotZ, Control::TBPositionZ,
                        Control::TBRaiseLowerGridAlongZ})
        values.push_back({bar, Entry(bar).range.start});
    return values;
}

} // namespace orvanta

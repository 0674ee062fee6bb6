// ViewGestures.h - what the mouse and the keys in the 3D view do to the view's track bars.
//
// Every gesture ends as new values for some of the view bars. The window sets them on the
// bar widgets, whose own change handlers move the rig and the camera and write the value
// labels, so a gesture is exactly a move of the bars, also while an animation runs. Plain
// numbers in and out: no widgets and no events, so it is testable without a display.
#pragma once

#include "PanelControls.h"

#include <QPointF>
#include <Qt>

#include <vector>

namespace orvanta {

struct BarValue {
    Control bar;
    float value;
    friend bool operator==(const BarValue&, const BarValue&) = default;
};
using BarValues = std::vector<BarValue>;

// The bars' values when a gesture starts.
struct ViewBars {
    float rotX = 270, rotY = 0, zoom = -70, grid = 15;
};

// A left drag turns the scene; a right drag, or a left drag with Shift, raises and lowers
// the grid.
enum class DragKind { Turn, Raise };

// Degrees of turn for a pixel of drag: a drag across most of the window is a full turn.
inline constexpr double TurnDegreesPerPixel = 0.4;
// Grid height for a pixel of drag: at the start zoom the grid follows the pointer.
inline constexpr double GridUnitsPerPixel = 0.07;
// One notch of the wheel: the zoom bar's page step (ten of its key steps).
inline constexpr double ZoomPerNotch = 10;
// One press of an arrow key; with Shift a single degree.
inline constexpr double KeyTurnDegrees = 5;

// A drag from the press to the release. Until the pointer has moved `clickDistance` pixels
// nothing moves and the release counts as a click; from there on the drag works from where
// the pointer then stands, so the scene does not jump by the distance a click allows.
class ViewDrag {
  public:
    ViewDrag(DragKind kind, QPointF pressed, const ViewBars& bars, double clickDistance);

    // The bars' values for the pointer at `position` (none while it is still a click).
    BarValues MoveTo(QPointF position);
    bool IsClick() const { return !dragging_; }
    DragKind Kind() const { return kind_; }

  private:
    DragKind kind_;
    QPointF anchor_;
    ViewBars start_;
    double clickDistance_;
    bool dragging_ = false;
};

// `start` turned by `degrees`, wrapped into the rotation bars' range 0..359 as a turn wraps.
// The bars end at 359, so angles between 359 and 360 go to the nearer of the two.
float TurnAngle(float start, double degrees);

// The zoom bar after the wheel turned by `notches` (positive: away from the user, closer).
BarValues WheelZoom(float zoom, double notches);

// Arrow keys turn (Left and Right about Y, Up and Down about X, as a drag that way would),
// "+" and "-" zoom by a wheel notch, Home resets the view. Nothing for any other key.
BarValues KeyMoves(int key, Qt::KeyboardModifiers modifiers, const ViewBars& bars);

// The five view bars at their start values: X 270, Y 0, Z 0, zoom -70, grid 15.
BarValues ResetValues();

} // namespace orvanta

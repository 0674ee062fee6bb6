// ViewInput.h - the mouse and the keys in the 3D view.
//
// A left drag turns the scene, a right drag (or Shift and a left drag) raises and lowers the
// grid, the wheel zooms and a double click resets the view; the arrow keys turn, "+" and
// "-" zoom and Home resets. Every one of them sets the view's track bars as the user would
// (ViewGestures), so the bars' change handlers do the rest. D switches the label declutter
// of the view (overlapping labels leave only the nearer galaxy's) on and off. Hovering a galaxy shows its facts
// in a tooltip, a click selects it (a ring around its sphere, its label shown), a click on
// empty space or Esc clears the selection. The pointer's shape says what a drag would do.
#pragma once

#include "GalaxySelection.h"
#include "ViewGestures.h"

#include <QObject>

#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace tk {
class SceneView;
}

namespace orvanta {

class GalaxyViewer;
class PanelWidgets;

class ViewInput : public QObject {
    Q_OBJECT

  public:
    ViewInput(tk::SceneView* view, const GalaxyViewer& viewer, const PanelWidgets& widgets,
              GalaxySelection& selection, QObject* parent);

    // The five view bars back to their start values, through their change handlers.
    void ResetView();
    // As a click on the galaxy's sphere would (the find field selects this way).
    void Select(int galaxy);
    void ClearSelection();

  signals:
    void SelectionChanged();

  private:
    void OnMouse(QMouseEvent* event);
    void OnWheel(QWheelEvent* event);
    void OnKey(QKeyEvent* event);
    void OnPointerLeft();
    void Press(QMouseEvent* event);
    void Release(QMouseEvent* event);
    void Hover(QPointF position, Qt::KeyboardModifiers modifiers);
    void ShowTooltip(int galaxy, QPointF position);
    void Apply(const BarValues& values);
    ViewBars CurrentBars() const;
    int GalaxyAt(QPointF position) const;
    void ShowSelection();

    tk::SceneView* view_;
    const GalaxyViewer& viewer_;
    const PanelWidgets& widgets_;
    GalaxySelection& selection_;
    std::optional<ViewDrag> drag_;
    Qt::MouseButton dragButton_ = Qt::NoButton;
    int hovered_ = -1;
};

} // namespace orvanta

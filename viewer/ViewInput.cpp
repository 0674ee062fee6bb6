/*
 * Routes mouse, wheel and key input from the scene view into the panel's track bars and the galaxy
 * selection. The constructor connects the view's input signals. A press starts a ViewDrag, moves
 * feed that drag or hover picking, and a release turns an unmoved left press into a select or a
 * clear. Every change of the view goes through Apply, which sets bar values inside tk::Guarded so
 * that the bars' own change handlers move the scene. State kept between events is the optional
 * drag, its button and the galaxy last hovered (-1 for none), so a tooltip is not shown again on
 * every move.
 */
#include "ViewInput.h"

#include "GalaxyFacts.h"
#include "GalaxyPicking.h"
#include "GalaxyViewer.h"
#include "PanelWidgets.h"

#include <ErrorGuard.h>
#include <SceneView.h>
#include <TrackBar.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

namespace orvanta {

namespace {

constexpr quint32 HighlightColour = 0xFFFFE34D; // warm yellow, clear on black and on white text

// Names come from set files: shown as text, never as markup.
QString TooltipHtml(const GalaxyFacts& facts) {
    QStringList lines;
    for (const QString& line : Lines(facts))
        lines << line.toHtmlEscaped();
    // The first of the facts' lines is set in bold. white-space:pre keeps the lines' own spacing,
    // and the escaping above has already run, so only these tags are markup.
    lines.front() = QStringLiteral("<b>%1</b>").arg(lines.front());
    return QStringLiteral("<p style='white-space:pre'>%1</p>")
        .arg(lines.join(QStringLiteral("<br>")));
}

} // namespace

ViewInput::ViewInput(tk::SceneView* view, const GalaxyViewer& viewer, const PanelWidgets& widgets,
                     GalaxySelection& selection, QObject* parent)
    : QObject(parent), view_(view), viewer_(viewer), widgets_(widgets), selection_(selection) {
    connect(view_, &tk::SceneView::MouseInput, this, &ViewInput::OnMouse);
    connect(view_, &tk::SceneView::WheelInput, this, &ViewInput::OnWheel);
    connect(view_, &tk::SceneView::KeyInput, this, &ViewInput::OnKey);
    connect(view_, &tk::SceneView::PointerLeft, this, &ViewInput::OnPointerLeft);
    // The open hand is the idle shape. Hover and drag moves change it from here on.
    view_->SetPointerShape(Qt::OpenHandCursor);
}

void ViewInput::ResetView() {
    Apply(ResetValues());
}

void ViewInput::Select(int galaxy) {
    selection_.Select(galaxy);
    ShowSelection();
}

void ViewInput::ClearSelection() {
    // With nothing selected, nothing happens and SelectionChanged is not emitted.
    if (!selection_.HasSelection())
        return;
    selection_.Clear();
    ShowSelection();
}

void ViewInput::ShowSelection() {
    view_->SetHighlight(selection_.Sphere(), HighlightColour);
    emit SelectionChanged();
}

void ViewInput::OnMouse(QMouseEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Press(event);
        break;
    case QEvent::MouseButtonRelease:
        Release(event);
        break;
    case QEvent::MouseButtonDblClick:
        // The first click of the pair has already done its work (a selection).
        drag_.reset();
        // Only a left double click resets the view; any other double click just ends the gesture.
        if (event->button() == Qt::LeftButton)
            ResetView();
        break;
    default:
        // Every other event type goes to the drag while one exists, and otherwise to hover
        // picking.
        if (drag_)
            Apply(drag_->MoveTo(event->position()));
        else
            Hover(event->position(), event->modifiers());
        // The shape changes only once the drag has passed the click distance, so a plain click
        // keeps the hover shape.
        if (drag_ && !drag_->IsClick())
            view_->SetPointerShape(drag_->Kind() == DragKind::Turn ? Qt::ClosedHandCursor
                                                                   : Qt::SizeVerCursor);
    }
}

void ViewInput::Press(QMouseEvent* event) {
    if (drag_)
        return; // a second button during a drag changes nothing
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    DragKind kind;
    // Left alone turns. Left with Shift raises, and the right button raises with or without Shift.
    // Any other button starts nothing and leaves the tooltip as it is.
    if (event->button() == Qt::LeftButton && !shift)
        kind = DragKind::Turn;
    else if (event->button() == Qt::RightButton || event->button() == Qt::LeftButton)
        kind = DragKind::Raise;
    else
        return;
    // Forgetting the hovered galaxy makes the next hover after the drag show the tooltip again,
    // even over the same galaxy.
    QToolTip::hideText();
    hovered_ = -1;
    // The drag starts from the bars as they stand now, and uses the platform's start drag distance
    // as the click tolerance.
    drag_.emplace(kind, event->position(), CurrentBars(), QApplication::startDragDistance());
    dragButton_ = event->button();
}

// A left click that did not become a drag selects the galaxy under it, or clears the
// selection on empty space.
void ViewInput::Release(QMouseEvent* event) {
    // During a drag, releases of other buttons are ignored, so only the button that began the drag
    // ends it.
    if (!drag_ || event->button() != dragButton_)
        return;
    // This is read before reset(), which destroys the ViewDrag it asks.
    const bool click = drag_->IsClick() && dragButton_ == Qt::LeftButton;
    drag_.reset();
    if (click) {
        const int galaxy = GalaxyAt(event->position());
        if (galaxy >= 0)
            Select(galaxy);
        else
            ClearSelection();
    }
    // After every handled release, the pointer shape and tooltip are brought in line with where
    // the pointer now stands.
    Hover(event->position(), event->modifiers());
}

void ViewInput::Hover(QPointF position, Qt::KeyboardModifiers modifiers) {
    const int galaxy = GalaxyAt(position);
    if (galaxy >= 0)
        view_->SetPointerShape(Qt::PointingHandCursor);
    else
        view_->SetPointerShape((modifiers & Qt::ShiftModifier) ? Qt::SizeVerCursor
                                                               : Qt::OpenHandCursor);
    // The shape is set on every call because Shift can change without the pointer leaving a
    // galaxy, but the tooltip changes only when the galaxy under the pointer changes.
    if (galaxy == hovered_)
        return;
    hovered_ = galaxy;
    if (galaxy < 0)
        QToolTip::hideText();
    else
        ShowTooltip(galaxy, position);
}

void ViewInput::ShowTooltip(int galaxy, QPointF position) {
    const GalaxyFacts facts = FactsOf(viewer_.Set(), viewer_.Built(), galaxy);
    QToolTip::showText(view_->mapToGlobal(position.toPoint()), TooltipHtml(facts), view_);
}

void ViewInput::OnPointerLeft() {
    hovered_ = -1;
    QToolTip::hideText();
}

void ViewInput::OnWheel(QWheelEvent* event) {
    // Qt counts 120 units per wheel notch. A finer wheel gives fractions: 60 is half a notch,
    // which is 5 zoom units. A purely horizontal scroll gives 0 and is ignored.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        Apply(WheelZoom(CurrentBars().zoom, notches));
}

void ViewInput::OnKey(QKeyEvent* event) {
    // Esc is taken only while something is selected. Otherwise it falls through to KeyMoves, which
    // returns nothing, and the event stays unaccepted.
    if (event->key() == Qt::Key_Escape && selection_.HasSelection()) {
        ClearSelection();
        event->accept();
        return;
    }
    // D: labels that overlap on screen leave only the nearer galaxy's, or all show again.
    if (event->key() == Qt::Key_D && !(event->modifiers() & ~Qt::KeypadModifier)) {
        view_->SetDeclutterTexts(!view_->DeclutterTexts());
        event->accept();
        return;
    }
    const BarValues values = KeyMoves(event->key(), event->modifiers(), CurrentBars());
    // Keys that move nothing leave the event unaccepted.
    if (values.empty())
        return;
    Apply(values);
    event->accept();
}

// The widgets' own change handlers run the window logic; an error there is shown as for any
// other input.
void ViewInput::Apply(const BarValues& values) {
    if (values.empty())
        return;
    tk::Guarded([&] {
        // Values are set in list order, so ResetValues sets the rotations before the zoom and the
        // grid.
        for (const BarValue& value : values)
            widgets_.Bar(value.bar)->SetValue(value.value);
    });
}

ViewBars ViewInput::CurrentBars() const {
    // The order follows ViewBars: rotX, rotY, zoom, grid. TBRotZ is not read because no gesture
    // starts from it.
    return {widgets_.Bar(Control::TBRotX)->Value(), widgets_.Bar(Control::TBRotY)->Value(),
            widgets_.Bar(Control::TBPositionZ)->Value(),
            widgets_.Bar(Control::TBRaiseLowerGridAlongZ)->Value()};
}

// Event positions are in the view; picking works in window rows.
int ViewInput::GalaxyAt(QPointF position) const {
    // Example: a point at y 40 in a view whose window offset is 30 is picked at window row 70.
    const QPointF window(position.x(), position.y() + view_->WindowOffset());
    return PickGalaxy(viewer_.Built(), view_->Geometry(), window);
}

} // namespace orvanta

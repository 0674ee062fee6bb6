// The view's gestures as bar values, and what those values do to the picture: a drag must
// move the scene the way the pointer goes.
#include "ViewGestures.h"
#include "ViewerTestSupport.h"

#include <ViewGeometry.h>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

constexpr double ClickDistance = 4;

float ValueOf(const BarValues& values, Control bar) {
    for (const BarValue& value : values) {
        if (value.bar == bar)
            return value.value;
    }
    ADD_FAILURE() << "no value for " << Entry(bar).name;
    return 0;
}

// A drag from (600, 400) by `delta` pixels, past the click distance first.
BarValues Drag(DragKind kind, QPointF delta, const ViewBars& bars = {}) {
    const QPointF start(600, 400);
    const QPointF direction = delta / std::hypot(delta.x(), delta.y());
    ViewDrag drag(kind, start, bars, ClickDistance);
    const QPointF threshold = start + direction * ClickDistance;
    EXPECT_FALSE(drag.MoveTo(threshold).empty());
    return drag.MoveTo(threshold + delta);
}

TEST(ViewGestures, TurnsWrapAroundTheBarsRange) {
    struct Case {
        float start;
        double degrees;
        float expected;
    };
    const Case cases[] = {
        {350, 20, 10}, {10, -20, 350},  {270, 720, 270},
        {0, -1, 359},  {0, 359.3, 359}, // the bars end at 359: the nearer end
        {0, 359.7, 0}, {100, -460, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnAngle(c.start, c.degrees), c.expected) << c.start << " + " << c.degrees;
}

TEST(ViewGestures, ShortMovesStayAClickAndADragStartsWithoutAJump) {
    ViewDrag drag(DragKind::Turn, QPointF(100, 100), ViewBars{}, ClickDistance);
    EXPECT_TRUE(drag.MoveTo(QPointF(103, 101)).empty());
    EXPECT_TRUE(drag.IsClick());
    const BarValues started = drag.MoveTo(QPointF(110, 100));
    EXPECT_FALSE(drag.IsClick());
    EXPECT_EQ(ValueOf(started, Control::TBRotY), 0.0f) << "no jump by the click distance";
    EXPECT_EQ(ValueOf(drag.MoveTo(QPointF(160, 100)), Control::TBRotY), 340.0f); // 50 px: 20°
}

TEST(ViewGestures, KeysWheelAndResetGiveTheBarValues) {
    const ViewBars bars{270, 0, -70, 15};
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        BarValues expected;
    };
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, {{Control::TBRotY, 355}}}, // as a drag to the right
        {Qt::Key_Left, Qt::NoModifier, {{Control::TBRotY, 5}}},
        {Qt::Key_Right, Qt::ShiftModifier, {{Control::TBRotY, 359}}},
        {Qt::Key_Up, Qt::NoModifier, {{Control::TBRotX, 275}}},
        {Qt::Key_Down, Qt::NoModifier, {{Control::TBRotX, 265}}},
        {Qt::Key_Plus, Qt::KeypadModifier, {{Control::TBPositionZ, -60}}},
        {Qt::Key_Equal, Qt::NoModifier, {{Control::TBPositionZ, -60}}},
        {Qt::Key_Minus, Qt::NoModifier, {{Control::TBPositionZ, -80}}},
        {Qt::Key_Home,
         Qt::NoModifier,
         {{Control::TBRotX, 270},
          {Control::TBRotY, 0},
          {Control::TBRotZ, 0},
          {Control::TBPositionZ, -70},
          {Control::TBRaiseLowerGridAlongZ, 15}}},
        {Qt::Key_A, Qt::NoModifier, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyMoves(c.key, c.modifiers, bars), c.expected) << "key " << c.key;
    EXPECT_EQ(WheelZoom(-70, 0.5), (BarValues{{Control::TBPositionZ, -65}}));
    EXPECT_EQ(WheelZoom(-70, -2), (BarValues{{Control::TBPositionZ, -90}}));
}

// The values of each drag, set on the bars, move a point of the scene the way the pointer
// went: a point in front of the rig for the turns, the rig's own point for the grid.
class ViewDragsOnTheScene : public ViewerTest {};

TEST_F(ViewDragsOnTheScene, ThePointUnderThePointerFollowsIt) {
    SetFileBuilder set;
    set.Record("One", "0", "0", "1");
    Render("one", set);
    struct Case {
        const char* what;
        DragKind kind;
        QPointF delta;
        QVector3D probe;
    };
    const Case cases[] = {
        {"turn right", DragKind::Turn, {60, 0}, {0, -30, 15}},
        {"turn left", DragKind::Turn, {-60, 0}, {0, -30, 15}},
        {"tilt down", DragKind::Turn, {0, 60}, {0, -30, 15}},
        {"tilt up", DragKind::Turn, {0, -60}, {0, -30, 15}},
        {"grid down", DragKind::Raise, {0, 60}, {0, 0, 15}},
        {"grid up", DragKind::Raise, {0, -60}, {0, 0, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const BarValue& value : ResetValues())
            viewer->MoveTrackBar(value.bar, value.value);
        auto at = [&] {
            return tk::ComputeViewGeometry(viewer->Scene(), QSize(1306, 765), 90)
                .ProjectToWindow(c.probe);
        };
        const QPointF before = at();
        for (const BarValue& value : Drag(c.kind, c.delta))
            viewer->MoveTrackBar(value.bar, value.value);
        const QPointF moved = at() - before;
        const QPointF along = c.delta / 60;
        const QPointF across(-along.y(), along.x());
        EXPECT_GT(QPointF::dotProduct(moved, along), 5) << moved.x() << ", " << moved.y();
        // And not across: a horizontal drag keeps the point's height, and so on.
        EXPECT_LT(std::abs(QPointF::dotProduct(moved, across)), 2)
            << moved.x() << ", " << moved.y();
    }
}

} // namespace

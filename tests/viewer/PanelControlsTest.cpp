#include "ViewerTestSupport.h"

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// Script actions name controls by their object names; a name must find its own control and
// nothing but an exact name may find one.
TEST(PanelControls, NamesFindTheirControlsAndNothingElse) {
    for (const ControlEntry& entry : PanelControls()) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(ControlByName(QString::fromLatin1(entry.name)), entry.id);
    }
    for (const char* name : {"", "btnrender", "BtnRender ", " BtnRender", "Layout1", "Dummy1"})
        EXPECT_EQ(ControlByName(QString::fromLatin1(name)), std::nullopt) << name;
}

TEST(PanelControls, ControlsWithoutTheValueAskedForThrow) {
    PanelState panel;
    EXPECT_THROW(panel.Text(Control::TBRotX), std::logic_error);
    EXPECT_THROW(panel.SetText(Control::BnAbout, QStringLiteral("x")), std::logic_error);
    EXPECT_THROW(panel.Bar(Control::LbCameraZValue), std::logic_error);
    EXPECT_THROW(panel.SetBoxColour(Control::BnStartAnimation, IdleColour), std::logic_error);
    EXPECT_THROW(panel.ShowValue(Control::LbCameraZ, 1), std::logic_error);
}

class PanelButtons : public ViewerTest {};

// A button of the table that reaches no handler would do nothing when clicked. Only Render
// (which needs the window's set list) and About (a window) are the window's own.
TEST_F(PanelButtons, EveryButtonButTheWindowsOwnReachesAHandler) {
    Render("set", SetFileBuilder().Record("A", "0", "0", "1"));
    for (const ControlEntry& entry : PanelControls()) {
        SCOPED_TRACE(entry.name);
        const bool windowsOwn = entry.id == Control::BtnRender || entry.id == Control::BnAbout;
        EXPECT_EQ(viewer->Click(entry.id), IsButton(entry.kind) && !windowsOwn);
    }
}

} // namespace

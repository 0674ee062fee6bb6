// The main window used from the keyboard alone, and what its buttons show: key events go
// to the real window as the window system delivers them (QTest on its QWindow), so focus
// handling and shortcuts take their real paths.
#include "About.h"
#include "Orvanta.h"
#include "SetFileBuilder.h"
#include "WindowScriptTarget.h"

#include <ErrorGuard.h>
#include <SceneView.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// Two sets: "Mapped" with lines off and a map under its grid, "Plain" with neither, its
// galaxy's line and label following the switches; and "Broken", which fails to read.
class Keyboard : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QStringList errors;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;

    void SetUp() override {
        tk::SetErrorReporter([this](const QString& message) { errors << message; });
        SetFileBuilder mapped;
        mapped.header[14] = "false"; // lines off
        mapped.header[19] = "map";
        mapped.Record("A", "0", "0", "1").Record("B", "6", "30", "2");
        WriteFile(dir, "Mapped.txt", mapped.Bytes());
        WriteFile(dir, "Plain.txt",
                  SetFileBuilder().Record("C", "0", "0", "1", "Red", "switch", "switch").Bytes());
        SetFileBuilder broken;
        broken.Record("Bad", "1,5", "0", "1");
        WriteFile(dir, "Broken.txt", broken.Bytes());
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(0xFF00C000);
        picture.save(dir.filePath("map.png"));
        const QStringList description = {"map",
                                         "",
                                         "",
                                         "",
                                         ValueLine("File", "map.png"),
                                         ValueLine("Unit", "Mly"),
                                         ValueLine("System", "Equatorial"),
                                         ValueLine("N", "16"),
                                         ValueLine("Scale", "1"),
                                         ValueLine("T", "8"),
                                         ValueLine("L", "8")};
        WriteFile(dir, "map.txt", description.join("\r\n").toUtf8());
        WriteFile(dir, "Orvanta List.txt", "Mapped\r\nPlain\r\nBroken\r\n");
    }
    void TearDown() override { tk::SetErrorReporter({}); }

    void Start() {
        form = std::make_unique<TForm1>(dir.path() + QLatin1Char('/'));
        form->Form3DCreate();
        about = std::make_unique<TForm2>(form.get());
        form->SetAboutWindow(about.get());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), Qt::Key(key), modifiers);
    }
    // The 3D view takes the keys in its own GL window, where no widget has the focus.
    QString Focused() const {
        if (form->View()->HasKeyboard())
            return QStringLiteral("View");
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none";
    }
    // Tabs until `control` has the focus; false when a whole round does not reach it.
    bool TabTo(Control control) {
        for (int i = 0; i < ControlCount && Focused() != Name(control); ++i)
            Key(Qt::Key_Tab);
        return Focused() == Name(control);
    }
    QPushButton* Button(Control control) const { return form->Widgets().Button(control); }
    const QString& Title() const { return form->Viewer().Set().TitleText; }
};

// The group a control stands in, as the flow layout places them (the speeds are part of the
// rotations' group).
int FlowGroup(Control control) {
    const PanelGroup group = Entry(control).parent.group;
    return int(group == PanelGroup::Layout3 ? PanelGroup::Layout2 : group);
}

// Tab goes once round every button and bar, group after group as the panel reads, starting
// at the set list with Render next.
TEST_F(Keyboard, TabVisitsEveryButtonAndBarInPanelOrder) {
    Start();
    ASSERT_EQ(Focused(), "CBxGalaxySet");
    QStringList visited;
    int group = 0;
    QStringList extras; // the reset and open controls and the view, after the panel
    for (int i = 0; i <= ControlCount + 3 && (visited.isEmpty() || Focused() != "CBxGalaxySet");
         ++i) {
        if (Focused() == "BnResetView" || Focused() == "BnOpen" || Focused() == "View") {
            extras << Focused();
            Key(Qt::Key_Tab);
            continue;
        }
        ASSERT_TRUE(extras.isEmpty()) << "panel control after " << extras.join(' ').toStdString();
        visited << Focused();
        const std::optional<Control> control = ControlByName(Focused());
        ASSERT_TRUE(control) << Focused().toStdString();
        EXPECT_GE(FlowGroup(*control), group) << Focused().toStdString();
        group = FlowGroup(*control);
        Key(Qt::Key_Tab);
    }
    QStringList expected;
    for (const ControlEntry& entry : PanelControls()) {
        if (IsButton(entry.kind) || entry.kind == ControlKind::TrackBar ||
            entry.kind == ControlKind::List)
            expected << QString::fromLatin1(entry.name);
    }
    EXPECT_EQ(visited.size(), expected.size()) << visited.join(' ').toStdString();
    std::sort(expected.begin(), expected.end());
    QStringList sorted = visited;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected);
    ASSERT_GE(visited.size(), 2);
    EXPECT_EQ(visited[1], "BtnRender");
    EXPECT_EQ(extras, QStringList({"BnResetView", "BnOpen", "View"}));
}

// Down picks the next set in the list, Tab reaches Render and Space renders it; then Tab
// reaches the Lines switch, and Space switches the lines and the button's look.
TEST_F(Keyboard, KeysAloneRenderAndSwitch) {
    Start();
    ASSERT_EQ(Title(), "Test set");
    ASSERT_TRUE(form->Viewer().Set().Map.MapPresent);
    Key(Qt::Key_Down);
    EXPECT_EQ(form->CBxGalaxySet->currentText(), "Plain");
    EXPECT_TRUE(form->Viewer().Set().Map.MapPresent); // picking alone renders nothing
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "BtnRender");
    Key(Qt::Key_Space);
    EXPECT_FALSE(form->Viewer().Set().Map.MapPresent);
    EXPECT_EQ(form->Viewer().Built().GalaxyCount, 1);

    ASSERT_TRUE(TabTo(Control::BtnLinesOnOff));
    ASSERT_TRUE(form->Viewer().Switches().LinesOn());
    EXPECT_TRUE(Button(Control::BtnLinesOnOff)->isChecked());
    Key(Qt::Key_Space);
    EXPECT_FALSE(form->Viewer().Switches().LinesOn());
    EXPECT_FALSE(form->Viewer().Built().DropLines[0].Visible());
    EXPECT_FALSE(Button(Control::BtnLinesOnOff)->isChecked());
    EXPECT_EQ(Button(Control::BtnLinesOnOff)->text(), "ON-OFF");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// F5 is the Render button: the entry selected now, and a failure reported through the
// error guard as a click's. F11 switches full screen on and off; Ctrl+Q closes the window.
TEST_F(Keyboard, ShortcutsRenderSwitchFullScreenAndQuit) {
    Start();
    form->CBxGalaxySet->setCurrentIndex(1);
    Key(Qt::Key_F5);
    EXPECT_FALSE(form->Viewer().Set().Map.MapPresent);
    // Also with the keys in the 3D view's own GL window.
    form->CBxGalaxySet->setCurrentIndex(0);
    QTest::keyClick(form->View()->InputWindow(), Qt::Key_F5);
    EXPECT_TRUE(form->Viewer().Set().Map.MapPresent);
    form->CBxGalaxySet->setCurrentIndex(2);
    Key(Qt::Key_F5);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].section('\n', 0, 0), "'1,5' is not a valid floating point value");
    EXPECT_EQ(form->Viewer().Built().GalaxyCount, 0);

    Key(Qt::Key_F11);
    EXPECT_TRUE(form->windowState() & Qt::WindowFullScreen);
    Key(Qt::Key_F11);
    EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);

    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

// About opened with Space on its button takes the keys, and Esc closes it.
TEST_F(Keyboard, EscapeClosesTheAboutWindow) {
    Start();
    ASSERT_TRUE(TabTo(Control::BnAbout));
    Key(Qt::Key_Space);
    ASSERT_TRUE(about->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(about.get()));
    QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(form->isVisible());
}

// Each ON-OFF button is checked exactly while what it switches is on, whichever way that
// changed: a click, a script, a render that takes the switches from the set, a failed
// render. Their captions never change.
TEST_F(Keyboard, SwitchButtonsShowTheirState) {
    Start();
    const Control switches[] = {Control::BtnLabelsOnOff, Control::BtnLinesOnOff,
                                Control::BtnLegendOnOff, Control::BnZGridOnOff,
                                Control::BnBitmapOnOff};
    auto expectShown = [&](const char* when) {
        for (Control control : switches) {
            SCOPED_TRACE(std::string(when) + ": " + Entry(control).name);
            EXPECT_EQ(Button(control)->isChecked(), form->Viewer().Switches().IsOn(control));
            EXPECT_EQ(Button(control)->text(), "ON-OFF");
        }
    };
    // "Mapped": labels and legend on, lines and second grid off, the map shown.
    expectShown("start");
    EXPECT_TRUE(Button(Control::BnBitmapOnOff)->isChecked());
    EXPECT_FALSE(Button(Control::BtnLinesOnOff)->isChecked());
    for (Control control : switches)
        QTest::mouseClick(Button(control), Qt::LeftButton);
    expectShown("clicked");
    EXPECT_FALSE(Button(Control::BnBitmapOnOff)->isChecked());
    EXPECT_TRUE(Button(Control::BtnLinesOnOff)->isChecked());

    WindowScriptTarget target(*form);
    RunViewScript(
        ParseViewScript(std::vector{ScriptSource::Do("click BtnLegendOnOff; click BnZGridOnOff")}),
        target);
    expectShown("script");
    EXPECT_TRUE(Button(Control::BtnLegendOnOff)->isChecked());

    QTest::mouseClick(form->BtnRender, Qt::LeftButton); // the set's own switches again
    expectShown("render");
    EXPECT_TRUE(Button(Control::BnBitmapOnOff)->isChecked());
    EXPECT_FALSE(Button(Control::BtnLinesOnOff)->isChecked());

    form->CBxGalaxySet->setCurrentIndex(2);
    QTest::mouseClick(form->BtnRender, Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    expectShown("failed render");
}

// Without a map the Bitmap switch is disabled: a click by hand or by a script does nothing
// and reports nothing, as with any disabled button. A set with a map enables it again.
TEST_F(Keyboard, BitmapSwitchIsDisabledWithoutAMap) {
    Start();
    QPushButton* bitmap = Button(Control::BnBitmapOnOff);
    EXPECT_TRUE(bitmap->isEnabled());
    form->CBxGalaxySet->setCurrentIndex(1);
    QTest::mouseClick(form->BtnRender, Qt::LeftButton);
    EXPECT_FALSE(bitmap->isEnabled());
    EXPECT_FALSE(bitmap->isChecked());

    QTest::mouseClick(bitmap, Qt::LeftButton);
    WindowScriptTarget target(*form);
    EXPECT_NO_THROW(RunViewScript(
        ParseViewScript(std::vector{ScriptSource::Do("click BnBitmapOnOff")}), target));
    EXPECT_FALSE(bitmap->isChecked());
    EXPECT_FALSE(form->Viewer().Fixed().Plane1.Visible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    form->CBxGalaxySet->setCurrentIndex(0);
    Key(Qt::Key_F5);
    EXPECT_TRUE(bitmap->isEnabled());
    EXPECT_TRUE(bitmap->isChecked());
    EXPECT_TRUE(form->Viewer().Fixed().Plane1.Visible());
}

// The version, licence and credits stand below the title and the address, inside the
// window, without moving either, and their text fits its box.
TEST_F(Keyboard, AboutShowsVersionAndCredits) {
    Start();
    EXPECT_EQ(about->Label1->geometry(), QRect(16, 16, 369, 137));
    EXPECT_EQ(about->Label2->geometry(), QRect(32, 167, 337, 49));
    EXPECT_EQ(about->LbVersion->text(), "Version " ORVANTA_VERSION " \u00B7 GPL-3.0-or-later");
    for (const char* source : {"deep-sky catalogue", "SIMBAD", "NED", "galpy", "Hubble", "NASA"})
        EXPECT_TRUE(about->LbCredits->text().contains(source)) << source;
    for (const QLabel* label : {about->LbVersion, about->LbCredits}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(QRect(0, 0, 400, 300).contains(label->geometry()));
        EXPECT_FALSE(label->geometry().intersects(about->Label1->geometry()));
        EXPECT_FALSE(label->geometry().intersects(about->Label2->geometry()));
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
    }
}

} // namespace

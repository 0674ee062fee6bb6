// The real main window driven with clicks, under an X display (the 3D view needs OpenGL).
#include "About.h"
#include "Orvanta.h"
#include "SetFileBuilder.h"
#include "WindowScriptTarget.h"

#include <Animator.h>
#include <ErrorGuard.h>
#include <SceneView.h>
#include <TrackBar.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// Builds the set the fixture writes twice: as "Red sphere.txt", and as "Broken.txt" with one bad
// record added. Because the list names this set first, the window starts on it and the tests
// expect a GalaxyCount of 2.
SetFileBuilder RedSphereSet() {
    SetFileBuilder set;
    set.header[5] = "Red sphere";
    set.header[11] = "8"; // large spheres
    // The legend row is yellow, which is the colour FramesShowTheSphereGridAndLegend looks for at
    // the legend's pixel place. The two records differ only in their fourth field and in their
    // first policy value.
    set.Legend({ValueLine("Yellow", "Legend row")})
        .Record("Near", "0", "0", "0", "Red", "always", "never")
        .Record("Far", "0", "0", "10", "Red", "never", "never");
    return set;
}

// Each test gets a fresh temporary folder holding a list file and two set files. Reported errors
// and warnings are collected into lists instead of being shown, so assertions can read them. Start
// must run before any helper that touches form.
class MainWindow : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QStringList errors;
    QStringList warnings;
    // Built by each test (through Start or directly), never by SetUp, so a test can prepare extra
    // files in dir first.
    std::unique_ptr<TForm1> form;
    // Declared after form, so it is destroyed before the window it was constructed with.
    std::unique_ptr<TForm2> about;

    void SetUp() override {
        // Installed before any window exists, so errors raised while a set loads land in errors.
        // TearDown removes it so the lambda, which holds this, does not outlive the fixture.
        tk::SetErrorReporter([this](const QString& message) { errors << message; });
        // Four entries: the valid set, an empty line, a name padded with blanks, and Broken. No
        // file is written for the padded name, so rendering it fails to open.
        WriteFile(dir, "Orvanta List.txt", "Red sphere\r\n\r\n  Blanks  \r\nBroken\r\n");
        WriteFile(dir, "Red sphere.txt", RedSphereSet().Bytes());
        SetFileBuilder broken = RedSphereSet();
        broken.Record("Bad", "1,5", "0", "1");
        WriteFile(dir, "Broken.txt", broken.Bytes());
    }
    void TearDown() override { tk::SetErrorReporter({}); }

    // The warning reporter is attached before Form3DCreate so warnings raised while loading are
    // caught. Waiting for the window to be exposed gives the OpenGL view a surface before tests
    // click or grab frames. A failed ASSERT here returns only from Start, not from the test.
    void Start() {
        form = std::make_unique<TForm1>(dir.path() + QLatin1Char('/'));
        form->SetWarningReporter([this](const QString& message) { warnings << message; });
        form->Form3DCreate();
        about = std::make_unique<TForm2>(form.get());
        form->SetAboutWindow(about.get());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // Goes through the window's control table rather than a member pointer, so any panel label can
    // be read by its Control id.
    QString LabelText(Control label) const { return form->Widgets().Label(label)->text(); }
    // Selecting the entry and then clicking Render lets the test see that render's outcome, errors
    // included, in errors and Built().
    void SelectAndRender(int entry) {
        form->CBxGalaxySet->setCurrentIndex(entry);
        QTest::mouseClick(form->BtnRender, Qt::LeftButton);
    }
};

TEST_F(MainWindow, StartsWithTheFirstSetAndTheLayoutTexts) {
    Start();
    EXPECT_EQ(form->windowTitle(), "Orvanta 6.7");
    EXPECT_EQ(form->size(), QSize(1306, 855));
    // The empty and padded list lines are kept as entries, unchanged, so the combo box matches the
    // list file line for line.
    ASSERT_EQ(form->CBxGalaxySet->count(), 4);
    EXPECT_EQ(form->CBxGalaxySet->itemText(1), "");
    EXPECT_EQ(form->CBxGalaxySet->itemText(2), "  Blanks  ");
    EXPECT_EQ(form->CBxGalaxySet->currentIndex(), 0);
    // The first entry is rendered at start-up without any click.
    EXPECT_EQ(form->Viewer().Built().GalaxyCount, 2);
    EXPECT_EQ(LabelText(Control::LbXRotValue), "270.00");
    EXPECT_EQ(LabelText(Control::LbCameraZValue), "-70.00");
    EXPECT_EQ(LabelText(Control::LbRaiseLowerGridAlongZ), "15");
    EXPECT_EQ(form->TBRotX->Value(), 270.0f);
    // All five panel groups stand in one 90-pixel row at this width.
    EXPECT_EQ(form->Panel()->height(), 90);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Every control of the panel table stands in the window once, under its own name, as the
// widget class of its kind; the bars have the table's ranges.
TEST_F(MainWindow, PanelHoldsEveryControlOfTheTable) {
    Start();
    for (const ControlEntry& entry : PanelControls()) {
        SCOPED_TRACE(entry.name);
        QWidget* widget = form->Widgets().Widget(entry.id);
        ASSERT_NE(widget, nullptr);
        // Looking up by object name must find exactly this one widget, so every name in the table
        // is unique in the window.
        EXPECT_EQ(form->findChildren<QWidget*>(QString::fromLatin1(entry.name)),
                  QList<QWidget*>{widget});
        switch (entry.kind) {
        case ControlKind::List:
            EXPECT_NO_THROW(form->Widgets().List(entry.id));
            break;
        case ControlKind::TrackBar:
            EXPECT_EQ(form->Widgets().Bar(entry.id)->Min(), entry.range.min);
            EXPECT_EQ(form->Widgets().Bar(entry.id)->Max(), entry.range.max);
            break;
        case ControlKind::IndicatorBox:
            EXPECT_NO_THROW(form->Widgets().Box(entry.id));
            break;
        case ControlKind::Caption:
        case ControlKind::ValueLabel:
        case ControlKind::StepLabel:
            EXPECT_NO_THROW(form->Widgets().Label(entry.id));
            break;
        // Any kind without a case above must be a button kind; a kind added to the table without a
        // case here fails IsButton.
        default:
            EXPECT_TRUE(IsButton(entry.kind));
            EXPECT_NO_THROW(form->Widgets().Button(entry.id));
        }
    }
}

TEST_F(MainWindow, TrackBarsDriveTheRigAndTheirLabels) {
    Start();
    // SetValue acts like a user drag: it moves Dummy1 and rewrites the value label.
    form->TBRotY->SetValue(45);
    EXPECT_EQ(form->Viewer().Fixed().Dummy1.RotationAngle().Y, 45.0f);
    EXPECT_EQ(LabelText(Control::LbYRotValue), "45.00");
    form->TBRotY->setFocus();
    // The Right arrow on the focused bar steps by one, so 45 becomes 46.
    QTest::keyClick(form->TBRotY, Qt::Key_Right);
    EXPECT_EQ(form->Viewer().Fixed().Dummy1.RotationAngle().Y, 46.0f);
    form->TBPositionZ->SetValue(-30);
    EXPECT_EQ(form->Viewer().Fixed().Camera1.Position().Z, -30.0f);
    EXPECT_EQ(LabelText(Control::LbCameraZValue), "-30.00");
}

TEST_F(MainWindow, SwitchAndSizeButtonsReachTheirHandlers) {
    Start();
    // Clicks go through the control table, so each button is reached by its Control id.
    auto click = [this](Control button) {
        QTest::mouseClick(form->Widgets().Button(button), Qt::LeftButton);
    };
    click(Control::BtnLegendOnOff);
    EXPECT_FALSE(form->Viewer().Switches().LegendOn());
    click(Control::BnZGridOnOff);
    EXPECT_TRUE(form->Viewer().Fixed().Grid3D2.Visible()); // the set starts without it
    click(Control::BnIncreaseGalaxySize); // the set starts at the largest sphere step
    // Increasing at the top step leaves the size at 8; decreasing afterwards gives 7, so both
    // handlers are reached.
    EXPECT_EQ(LabelText(Control::LbCurrentSphereSize), "8");
    click(Control::BnDecreaseGalaxySize);
    EXPECT_EQ(LabelText(Control::LbCurrentSphereSize), "7");
    EXPECT_EQ(form->Widgets().Button(Control::BnIncreaseGalaxySize)->text(), "+");
}

TEST_F(MainWindow, AnimationsRunOnTheirOwnUntilEnded) {
    Start();
    auto button = [this](Control control) { return form->Widgets().Button(control); };
    // The speed is chosen before Start; the animation then runs on the real timer.
    QTest::mouseClick(button(Control::BnAnimationSpeed1), Qt::LeftButton);
    QTest::mouseClick(button(Control::BnStartAnimation), Qt::LeftButton);
    EXPECT_EQ(button(Control::BnStartAnimation)->text(), "Pause Y");
    // The QTRY macro keeps processing events and rechecks until the condition holds or 5000 ms
    // pass, so the timer can advance the rotation.
    QTRY_VERIFY_WITH_TIMEOUT(form->Viewer().Fixed().Dummy1.RotationAngle().Y > 0.5f, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(LabelText(Control::LbYRotValue) != "0.00", 5000);
    // Ending the animation resets Y to 0, rewrites the label and puts back the Start text.
    QTest::mouseClick(button(Control::BnEndAnimation), Qt::LeftButton);
    EXPECT_EQ(form->Viewer().Fixed().Dummy1.RotationAngle().Y, 0.0f);
    EXPECT_EQ(LabelText(Control::LbYRotValue), "0.00");
    EXPECT_EQ(button(Control::BnStartAnimation)->text(), "Start Y");
}

// A script acts through the calls the widgets make, on the manual clock; a failing action
// is the script's error, not a message box.
TEST_F(MainWindow, ScriptsDriveTheWindowOnTheManualClock) {
    Start();
    // With the manual clock, "wait" advances the animations by exactly the given seconds, so the
    // angle below can be asserted exactly.
    form->Animator()->SetClock(tk::AnimationClock::Manual);
    WindowScriptTarget target(*form);
    // Returns an empty string on success, or the ViewScriptError message, which names the --do
    // number, the action index and the action's text.
    auto run = [&](const char* actions) {
        try {
            RunViewScript(ParseViewScript(std::vector{ScriptSource::Do(actions)}), target);
        } catch (const ViewScriptError& error) {
            return error.message().toStdString();
        }
        return std::string();
    };
    EXPECT_EQ(run("click BnStartAnimation; wait 10; set TBPositionZ -500; select Blanks"), "");
    // 90 degrees is a quarter turn, matching 10 seconds of 40.
    EXPECT_EQ(form->Viewer().Fixed().Dummy1.RotationAngle().Y, 90.0f); // 10 s of 40
    EXPECT_EQ(LabelText(Control::LbYRotValue), "90.00");
    EXPECT_EQ(form->Widgets().Button(Control::BnStartAnimation)->text(), "Pause Y");
    // The script sets -500, and the bar and camera both end at -120.
    EXPECT_EQ(form->TBPositionZ->Value(), -120.0f); // clamped to the bar's range
    EXPECT_EQ(form->Viewer().Fixed().Camera1.Position().Z, -120.0f);
    EXPECT_EQ(LabelText(Control::LbCameraZValue), "-120.00");
    // "select Blanks" matches the padded entry at index 2.
    EXPECT_EQ(form->CBxGalaxySet->currentIndex(), 2);

    EXPECT_EQ(run("click BtnLegendOnOff; select Nowhere"),
              "--do 1, action 2: \"select Nowhere\": the set list has no entry \"Nowhere\"");
    EXPECT_TRUE(form->Viewer().Switches().LegendOn());
    // The failing render ends the script, so the third action never runs. The render error reaches
    // the caller inside the script's message, and the error reporter stays empty.
    EXPECT_EQ(run("select Broken; click BtnRender; click BtnLegendOnOff"),
              "--do 1, action 2: \"click BtnRender\": '1,5' is not a valid floating point value\n"
              "Broken.txt, line 48 (galaxy 3, Bad)");
    EXPECT_TRUE(form->Viewer().Switches().LegendOn());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    // Switching back to the timer clock makes "wait" fail before doing anything.
    form->Animator()->SetClock(tk::AnimationClock::Timer);
    EXPECT_EQ(run("wait 1"),
              "--do 1, action 1: \"wait 1\": wait needs the animations' manual clock");
}

TEST_F(MainWindow, FailedRenderReportsAndTheNextRenderWorks) {
    Start();
    // Index 3 is Broken.
    SelectAndRender(3);
    ASSERT_EQ(errors.size(), 1);
    // Lines 22 to 25 hold the legend, so the third record's longitude is on line 48.
    EXPECT_EQ(errors[0].split('\n'), QStringList({"'1,5' is not a valid floating point value",
                                                  "Broken.txt, line 48 (galaxy 3, Bad)"}));
    // After the failure the built scene is emptied rather than left showing the previous set.
    EXPECT_EQ(form->Viewer().Built().GalaxyCount, 0);
    EXPECT_TRUE(form->Viewer().Built().CaptionTitle.IsNull());

    SelectAndRender(2); // "  Blanks  .txt" does not exist
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].startsWith("Cannot open file \"")) << errors[1].toStdString();
    EXPECT_TRUE(errors[1].contains("  Blanks  .txt")) << errors[1].toStdString();
    EXPECT_FALSE(errors[1].contains('\n')) << "the path the message names is not repeated";

    // A valid render right after two failures builds normally and adds no error.
    SelectAndRender(0);
    EXPECT_EQ(form->Viewer().Built().GalaxyCount, 2);
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(MainWindow, AboutButtonShowsAndHidesTheAboutWindow) {
    Start();
    // The same button shows and, on the second click, hides the About window.
    QTest::mouseClick(form->BnAbout, Qt::LeftButton);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->size(), QSize(400, 300));
    EXPECT_EQ(about->Label1->text(), "Orvanta");
    EXPECT_EQ(about->ImageViewer1->pixmap().size(), QSize(400, 300));
    // The main window keeps working while the About window is shown.
    SelectAndRender(0);
    EXPECT_EQ(form->Viewer().Built().GalaxyCount, 2);
    QTest::mouseClick(form->BnAbout, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
}

// The message's first line as it always was; the second says where: the path looked for,
// or the set file's line and galaxy.
TEST_F(MainWindow, StartUpFailuresEndTheProgramWithTheMessage) {
    // Each case gives a list file's content (null means no list file at all), the expected first
    // line of the message, and the expected second line.
    struct Case {
        const char* list;
        const char* expected;
        const char* place; // {folder} is the program's folder
    };
    const Case cases[] = {
        {nullptr, "File not found", "{folder}/Orvanta List.txt"},
        {"Broken\r\n", "'1,5' is not a valid floating point value",
         "Broken.txt, line 48 (galaxy 3, Bad)"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        if (c.list) {
            WriteFile(folder, "Orvanta List.txt", c.list);
            // Only the Broken case needs the set file, copied from the fixture's folder.
            QFile::copy(dir.filePath("Broken.txt"), folder.filePath("Broken.txt"));
        }
        errors.clear();
        std::unique_ptr<TForm1> window;
        // Builds and loads a window inside the application runner. The queued quit ends the event
        // loop if start-up does not fail, so the test cannot hang.
        const int status = tk::RunApplication([&] {
            window = std::make_unique<TForm1>(folder.path() + QLatin1Char('/'));
            window->Form3DCreate();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
        // Streaming c.expected names the case in the failure output.
        EXPECT_EQ(status, tk::StartupFailureStatus) << c.expected;
        ASSERT_EQ(errors.size(), 1);
        // The program's folder is written with native separators, as the message gives it.
        const QString place =
            QString::fromUtf8(c.place).replace("{folder}", QDir::toNativeSeparators(folder.path()));
        EXPECT_EQ(errors[0].split('\n'), QStringList({c.expected, place}));
    }
}

// No Start here. An empty list gives a window with no entries and no galaxies, and reports no
// error.
TEST_F(MainWindow, EmptyListStartsWithAnEmptyScene) {
    QTemporaryDir folder;
    WriteFile(folder, "Orvanta List.txt", "");
    TForm1 window(folder.path() + QLatin1Char('/'));
    window.Form3DCreate();
    EXPECT_EQ(window.CBxGalaxySet->count(), 0);
    EXPECT_EQ(window.Viewer().Built().GalaxyCount, 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MainWindow, FramesShowTheSphereGridAndLegend) {
    Start();
    tk::SceneView* view = form->View();
    const QImage frame = view->GrabFrame();
    ASSERT_FALSE(frame.isNull());
    auto pixelAtWindow = [&](QPointF window) {
        // The frame holds only the view, so a window point is moved up by the view's offset before
        // reading a pixel.
        const QPoint p(qRound(window.x()), qRound(window.y()) - view->WindowOffset());
        return QColor(frame.pixel(p));
    };
    // The near galaxy's sphere: red at its projected centre.
    const tk::Point3F near = form->Viewer().Built().GalaxySpheres[0].Position();
    // Projecting the near galaxy's centre finds its pixel without hard-coding the camera.
    const QColor sphere = pixelAtWindow(view->ProjectToWindow({near.X, near.Y, near.Z}));
    // Loose bounds allow for shading across the sphere.
    EXPECT_GT(sphere.red(), 90);
    EXPECT_LT(sphere.green(), 60);
    EXPECT_LT(sphere.blue(), 60);
    // The legend sphere (yellow) at its pixel place.
    const QColor legend = pixelAtWindow(QPointF(35, 144));
    EXPECT_GT(legend.red(), 120);
    EXPECT_GT(legend.green(), 100);
    EXPECT_LT(legend.blue(), 80);
    // Black background far from everything.
    const QColor corner = pixelAtWindow(QPointF(1290, 840));
    // A channel sum under 30 counts as black.
    EXPECT_LT(corner.red() + corner.green() + corner.blue(), 30);
}

// Red and blue in a 5 x 5 neighbourhood of a window point of the grabbed frame.
QColor BrightestAround(const QImage& frame, QPointF window, int offset) {
    QColor best(0, 0, 0);
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(qRound(window.x()) + dx, qRound(window.y()) - offset + dy);
            if (!frame.rect().contains(p))
                continue;
            const QColor c(frame.pixel(p));
            if (c.red() + c.green() + c.blue() > best.red() + best.green() + best.blue())
                best = c;
        }
    }
    return best;
}

TEST_F(MainWindow, DropLinesShowByPolicyAndTheMapLiesUnderTheGrid) {
    // Two galaxies 8.66 Mly above a third at the origin: scene x = +20 and -20, z = 34.6.
    SetFileBuilder lines;
    lines.header[12] = "8"; // thick lines
    // The same name as the description file map.txt written below.
    lines.header[19] = "map";
    lines.Record("Low", "0", "0", "0", "Red", "never", "never")
        .Record("Shown", "0", "60", "10", "Red", "always", "never")
        .Record("Hidden", "12", "60", "10", "Red", "never", "never");
    WriteFile(dir, "Lines.txt", lines.Bytes());
    // A green picture far larger than the grid, the Sun in its middle.
    QImage picture(64, 64, QImage::Format_ARGB32);
    // Opaque green in ARGB.
    picture.fill(0xFF00C000);
    ASSERT_TRUE(picture.save(dir.filePath("green.png")));
    const QStringList description = {"map",
                                     "",
                                     "",
                                     "",
                                     ValueLine("File", "green.png"),
                                     ValueLine("Unit", "Mly"),
                                     ValueLine("System", "Equatorial"),
                                     ValueLine("N", "64"),
                                     ValueLine("Scale", "1"),
                                     ValueLine("T", "32"),
                                     ValueLine("L", "32")};
    // Lines are joined with CRLF like the other files the fixture writes.
    WriteFile(dir, "map.txt", description.join("\r\n").toUtf8());
    WriteFile(dir, "Orvanta List.txt", "Lines\r\n");
    Start();
    ASSERT_EQ(form->Viewer().Built().GalaxyCount, 3);
    tk::SceneView* view = form->View();

    QImage frame = view->GrabFrame();
    // z = 17.3 is half of 34.6, the middle of each upper galaxy's drop line. Only the "always"
    // record's line should put red there; the "never" one should not.
    const QColor shown =
        BrightestAround(frame, view->ProjectToWindow({20, 0, 17.3f}), view->WindowOffset());
    const QColor hidden =
        BrightestAround(frame, view->ProjectToWindow({-20, 0, 17.3f}), view->WindowOffset());
    EXPECT_GT(shown.red(), 80) << shown.name().toStdString();
    EXPECT_LT(hidden.red(), 40) << hidden.name().toStdString();

    // From above, the middle of a grid square shows the map's green.
    form->TBRotX->SetValue(180);
    frame = view->GrabFrame();
    const QColor map =
        BrightestAround(frame, view->ProjectToWindow({12.5f, -12.5f, 0}), view->WindowOffset());
    EXPECT_GT(map.green(), 100) << map.name().toStdString();
    EXPECT_LT(map.red(), 80) << map.name().toStdString();
    // Switching the map off must take the green away at the same point.
    QTest::mouseClick(form->BnBitmapOnOff, Qt::LeftButton);
    frame = view->GrabFrame();
    const QColor hiddenMap =
        BrightestAround(frame, view->ProjectToWindow({12.5f, -12.5f, 0}), view->WindowOffset());
    EXPECT_LT(hiddenMap.green(), 60) << hiddenMap.name().toStdString();
}

} // namespace

#ifdef ORVANTA_NO_LEAK_CHECK
// LeakSanitizer asks this at exit; see the test's CMakeLists.txt for why it is off here.
extern "C" int __lsan_is_turned_off() {
    // A nonzero return tells LeakSanitizer to skip its exit check.
    return 1;
}
#endif

int main(int argc, char** argv) {
    // The QApplication must exist before any test builds a widget or calls RunApplication.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    ::testing::InitGoogleTest(&argc, argv);
    // Runs every TEST_F above, all within this one application object.
    return RUN_ALL_TESTS();
}

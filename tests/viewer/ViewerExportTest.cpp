// The viewer's exports, run as a user runs them: the program started with arguments, its
// picture files and exit status checked. Linked into the main window tests, whose main()
// makes the QApplication.
#include "Orvanta.h"
#include "SetFileBuilder.h"
#include "ViewerProgram.h"
#include "WindowScriptTarget.h"

#include <SceneView.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

class ViewerExport : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString setFile;
    void SetUp() override {
        SetFileBuilder set;
        set.header[11] = "8"; // large spheres
        set.Record("Near", "0", "0", "0", "Red", "never", "never")
            .Record("Far", "0", "0", "10", "Blue", "never", "never");
        setFile = WriteFile(dir, "Two spheres.txt", set.Bytes());
    }
};

// The snapshot shows the view the script made: the blue sphere (off the rig's axis, so the
// turn moves it) where the same window, set up alike in this process, projects it.
TEST_F(ViewerExport, SnapshotShowsTheScriptedView) {
    const QString picture = dir.filePath("view.png");
    const QString script = QStringLiteral("set TBRotY 40; set TBRotX 300");
    const Finished run =
        RunViewer({setFile, "--do", script, "--snapshot", picture, "--size", "700x500"});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const QImage frame(picture);
    ASSERT_EQ(frame.size(), QSize(700, 500));

    TForm1 form(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    form.Form3DCreate({setFile});
    WindowScriptTarget target(form);
    RunViewScript(ParseViewScript(std::vector{ScriptSource::Do(script)}), target);
    (void)form.GrabView(QSize(700, 500)); // lays the view out as the export did
    const tk::Point3F far = form.Viewer().Built().GalaxySpheres[1].Position();
    const QPointF at = form.View()->ProjectToWindow({far.X, far.Y, far.Z});
    const QPoint pixel(qRound(at.x()), qRound(at.y()) - form.View()->WindowOffset());
    ASSERT_TRUE(frame.rect().contains(pixel));
    const QColor sphere(frame.pixel(pixel));
    EXPECT_GT(sphere.blue(), 120) << sphere.name().toStdString();
    EXPECT_LT(sphere.red(), 80);
    const QColor corner(frame.pixel(690, 490));
    EXPECT_LT(corner.red() + corner.green() + corner.blue(), 30);
}

// Frames: numbered from 1, the clock a frame's time apart; a turning rig changes them.
TEST_F(ViewerExport, FramesFollowTheAnimation) {
    const QString folder = dir.filePath("movie");
    const Finished run = RunViewer({setFile, "--do", "click BnStartAnimation", "--frames", folder,
                                    "--fps", "2", "--seconds", "1.5", "--size", "320x200"});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList({"frame-00001.png", "frame-00002.png", "frame-00003.png"}));
    EXPECT_TRUE(run.errors.contains("frame 3 of 3"));
    EXPECT_NE(QImage(folder + "/frame-00001.png"), QImage(folder + "/frame-00003.png"));
}

// A mistake stops the program with status 1 and its message before anything is written.
TEST_F(ViewerExport, MistakesWriteNothing) {
    const QString picture = dir.filePath("never.png");
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{setFile, "--do", "click BtnLabelsOnOff; turn 3"}, "--do 1, action 2: \"turn 3\""},
        {{dir.filePath("Missing.txt")}, "Missing.txt"},
        {{setFile, "--set", "Nowhere"}, "There is no set \"Nowhere\" in the list."},
        {{setFile, "--size", "9x9"}, "--size: '9x9'"},
    };
    for (const auto& c : cases) {
        const Finished run = RunViewer(c.arguments + QStringList{"--snapshot", picture});
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message)))
            << run.errors.toStdString() << " / expected " << c.message;
        EXPECT_FALSE(QFile::exists(picture)) << c.message;
    }
}

} // namespace

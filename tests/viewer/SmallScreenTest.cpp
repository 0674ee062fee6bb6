// The window on a screen smaller than its normal size. CTest runs this under X servers of
// their own (a 1366 x 768 laptop screen, and a full-HD screen at 200 % scaling: see
// CMakeLists.txt); on a screen that holds the normal window it has nothing to check.
#include "Orvanta.h"
#include "SetFileBuilder.h"
#include "ViewerProgram.h"

#include <SceneView.h>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// The window opens within the usable area and lays the panel and the view out in it; the
// program's picture export keeps the normal view's size all the same.
TEST(SmallScreen, WindowFitsTheScreenAndExportsKeepTheirSize) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (available.width() >= TForm1::NormalSize.width() &&
        available.height() >= TForm1::NormalSize.height())
        GTEST_SKIP() << "this screen holds the normal window";
    QTemporaryDir dir;
    const QString setFile =
        WriteFile(dir, "Small.txt", SetFileBuilder().Record("A", "0", "0", "1").Bytes());
    WriteFile(dir, "Orvanta List.txt", "Small\r\n");

    TForm1 form(dir.path() + QLatin1Char('/'));
    form.Form3DCreate();
    form.ShowFitted();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(available.contains(form.frameGeometry()))
        << form.frameGeometry().width() << "x" << form.frameGeometry().height();
    EXPECT_EQ(form.size(), available.size() - QSize(form.frameGeometry().width() - form.width(),
                                                    form.frameGeometry().height() - form.height()));
    EXPECT_EQ(form.Panel()->width(), form.width());
    EXPECT_EQ(form.View()->geometry().bottom(), form.height() - 1);
    EXPECT_EQ(form.View()->geometry().top(), form.Panel()->height());

    const QString picture = dir.filePath("view.png");
    const Finished run = RunViewer({setFile, "--snapshot", picture});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(QImage(picture).size(), QSize(1306, 765));
}

} // namespace

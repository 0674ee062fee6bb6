// Files opened in the running window without the list file: a table dropped on it is
// imported and shown, a table whose columns cannot be found shows the importer's message in
// the usual error box, and a table named on the command line is exported like a set.
#include "Orvanta.h"
#include "SetFileBuilder.h"
#include "ViewerProgram.h"

#include <ErrorGuard.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

class OpenFiles : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QStringList errors;
    std::unique_ptr<TForm1> form;
    void SetUp() override {
        tk::SetErrorReporter([this](const QString& message) { errors << message; });
        WriteFile(dir, "Orvanta List.txt", "Listed\r\n");
        WriteFile(dir, "Listed.txt", SetFileBuilder().Record("A", "0", "0", "1").Bytes());
        WriteFile(dir, "nearby.csv",
                  "name,ra,dec,dist_mpc\r\n"
                  "\"NGC 55, Sculptor\",3.7233,-39.1967,2.1\r\n"
                  "M 31,10.6847,41.2687,0.78\r\n"
                  "M 81,148.8882,69.0653,3.6\r\n");
        WriteFile(dir, "nodist.csv", "name,ra,dec\r\nM 31,10.6847,41.2687\r\n");
        form = std::make_unique<TForm1>(dir.path() + QLatin1Char('/'));
        form->Form3DCreate();
        form->show();
    }
    void TearDown() override { tk::SetErrorReporter({}); }
    void Drop(const QString& name) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.filePath(name))});
        const QPoint at(300, 400);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
    }
};

TEST_F(OpenFiles, DroppedTableJoinsTheListAndIsShown) {
    Drop("nearby.csv");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(form->CBxGalaxySet->count(), 2);
    EXPECT_EQ(form->CBxGalaxySet->currentText(), "nearby");
    EXPECT_EQ(form->Viewer().Built().GalaxyCount, 3);
    EXPECT_EQ(form->Viewer().Set().Name[0], "NGC 55, Sculptor");
    Drop("nearby.csv"); // the same table again: the same entry, read again
    EXPECT_EQ(form->CBxGalaxySet->count(), 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("nearby.txt"))); // nothing beside the table
}

TEST_F(OpenFiles, TableWithoutItsColumnsShowsWhatToPick) {
    Drop("nodist.csv");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Its columns: name, ra, dec")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("orvanta-import --distance COLUMN \""))
        << errors[0].toStdString();
    EXPECT_EQ(form->CBxGalaxySet->count(), 1); // nothing added
    EXPECT_EQ(form->Viewer().Built().GalaxyCount, 1);

    WriteFile(dir, "noplace.csv", "name,alpha,delta,dist_mpc\r\nM 31,10.6,41.2,0.78\r\n");
    Drop("noplace.csv");
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].contains("orvanta-import --ra COLUMN --dec COLUMN \""))
        << errors[1].toStdString();
}

TEST_F(OpenFiles, TableNamedOnTheCommandLineIsExported) {
    const QString picture = dir.filePath("table.png");
    const Finished run = RunViewer({dir.filePath("nearby.csv"), "--snapshot", picture});
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(QImage(picture).size(), QSize(1306, 765));
}

} // namespace

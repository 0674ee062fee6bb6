/*
 * Drives a GalaxyViewer through sequences of renders and control events and checks what carries
 * over between them. Rotation, zoom and grid-height bars keep their values across renders, while
 * each completed render resets the size buttons and the animation state and shows the map plane
 * again. A failed render leaves only the fixed objects counted before any render, and the next
 * good render rebuilds the rest. The last test renders every set in the shipped data list through
 * a separate viewer.
 */
#include "ViewerTestSupport.h"

#include <QImage>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

class ViewerCycle : public ViewerTest {
  protected:
    // Counted when the fixture is made, before any render, so it counts the fixed objects alone.
    int fixedObjects = viewer->Scene().Count();
};

SetFileBuilder Small() {
    SetFileBuilder set;
    // Two records and one legend row; the scene counts below follow from these.
    set.Legend({ValueLine("Red", "Row")}).Record("A", "0", "0", "1").Record("B", "3", "10", "2");
    return set;
}

TEST_F(ViewerCycle, RotationBarsTurnTheRigAxisTextsAndLabels) {
    Render("small", Small());
    // Each bar move writes its angle into the rig, the axis texts and every galaxy label.
    viewer->MoveTrackBar(Control::TBRotY, 30);
    viewer->MoveTrackBar(Control::TBRotZ, 12.5);
    const tk::Point3F expected(270, 30, 12.5);
    EXPECT_EQ(viewer->Fixed().Dummy1.RotationAngle(), expected);
    EXPECT_EQ(viewer->Fixed().Text3D1.RotationAngle(), expected);
    EXPECT_EQ(viewer->Fixed().Text3D2.RotationAngle(), expected);
    for (int i = 0; i < viewer->Built().GalaxyCount; ++i)
        EXPECT_EQ(viewer->Built().GalaxyLabels[i].RotationAngle(), expected);
    EXPECT_EQ(viewer->Built().LegendTexts[0].RotationAngle(),
              tk::Point3F(0, 0, 0)); // fixed to the screen
    EXPECT_EQ(viewer->Panel().Text(Control::LbYRotValue), "30.00");
    EXPECT_EQ(viewer->Panel().Text(Control::LbZRotValue), "12.50");

    // Whatever left the rig elsewhere, one bar moved sets all three angles from the bars.
    tk::Object rig = viewer->Fixed().Dummy1;
    rig.SetRotationAngle({1, 2, 3});
    viewer->MoveTrackBar(Control::TBRotX, 180);
    EXPECT_EQ(viewer->Fixed().Dummy1.RotationAngle(), tk::Point3F(180, 30, 12.5));

    // The angles live in the bars, so they survive the next render.
    Render("small", Small());
    EXPECT_EQ(viewer->Built().GalaxyLabels[0].RotationAngle(), tk::Point3F(180, 30, 12.5));
}

TEST_F(ViewerCycle, ZoomAndGridHeightBarsMoveCameraAndRig) {
    // -200 lies past the bar's minimum, so the bar, the camera and the label all hold at -120.
    viewer->MoveTrackBar(Control::TBPositionZ, -200); // held at the bar's minimum
    EXPECT_EQ(viewer->Fixed().Camera1.Position().Z, -120.0f);
    EXPECT_EQ(viewer->Panel().Text(Control::LbCameraZValue), "-120.00");
    // The label rounds to two decimals, -12.345 to -12.35, while the rig keeps the full value.
    viewer->MoveTrackBar(Control::TBRaiseLowerGridAlongZ, -12.345);
    EXPECT_EQ(viewer->Fixed().Dummy1.Position().Z, -12.345f);
    EXPECT_EQ(viewer->Panel().Text(Control::LbRaiseLowerGridAlongZ), "-12.35");
}

TEST_F(ViewerCycle, FailedRenderLeavesAnEmptySceneAndTheNextOneWorks) {
    Render("small", Small());
    // Two records times three objects each, two for the legend row's sphere and text, and two
    // more.
    ASSERT_EQ(viewer->Scene().Count(), fixedObjects + 2 * 3 + 2 + 2);

    SetFileBuilder bad = Small();
    // The comma is not accepted in a number, so this record fails the read.
    bad.Record("C", "1,5", "0", "1");
    EXPECT_EQ(RenderError("bad", bad.Bytes()), "'1,5' is not a valid floating point value");
    EXPECT_EQ(viewer->Scene().Count(), fixedObjects);
    EXPECT_EQ(viewer->Built().GalaxyCount, 0);
    // The reader already counted the bad set's legend; nothing of it was built.
    EXPECT_EQ(viewer->Built().LegendCount, 0);

    // An empty file fails on its first value; only the start of the message is compared.
    EXPECT_EQ(RenderError("missing", QByteArray()).left(16), "'' is not a vali");
    Render("small", Small());
    EXPECT_EQ(viewer->Built().GalaxyCount, 2);
    EXPECT_EQ(viewer->Scene().Count(), fixedObjects + 2 * 3 + 2 + 2);
}

TEST_F(ViewerCycle, RenderResetsSizeButtonsAndStoppedRotations) {
    Render("small", Small());
    // Eight clicks from the starting step reach the end of the range.
    for (int i = 0; i < 8; ++i)
        viewer->BnIncreaseGalaxySizeClick(); // the end of the range blanks the button
    ASSERT_EQ(viewer->Panel().Text(Control::BnIncreaseGalaxySize), " ");
    // The first click starts the Y rotation and the second pauses it, which lights its box.
    viewer->BnStartAnimationClick();
    viewer->BnStartAnimationClick(); // paused
    ASSERT_TRUE(viewer->Animations().YRotationPaused());
    ASSERT_EQ(viewer->Panel().BoxColour(Control::ColBxYAnimation), ActiveColour);
    // The render stops and unpauses the rotation and restores the button texts and the idle
    // colour.
    Render("small", Small());
    EXPECT_EQ(viewer->Panel().Text(Control::BnIncreaseGalaxySize), "+");
    EXPECT_FALSE(viewer->Animations().YRotationRunning());
    EXPECT_FALSE(viewer->Animations().YRotationPaused());
    EXPECT_EQ(viewer->Panel().BoxColour(Control::ColBxYAnimation), IdleColour);
    EXPECT_EQ(viewer->Panel().Text(Control::BnStartAnimation), "Start Y");
}

TEST_F(ViewerCycle, MapPlaneShowsTogglesAndGoesWithTheSet) {
    // A 4 x 4 red picture covering a 2-unit grid around the Sun.
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(0xFFFF0000);
    ASSERT_TRUE(picture.save(dir.filePath("pic.png")));
    // The map description: a name, three blank lines, then key and value pairs read by the viewer.
    QStringList description = {"map",
                               "",
                               "",
                               "",
                               ValueLine("File", "pic.png"),
                               ValueLine("Unit", "Mly"),
                               ValueLine("System", "Equatorial"),
                               ValueLine("N", "4"),
                               ValueLine("Scale", "1"),
                               ValueLine("T", "2"),
                               ValueLine("L", "2")};
    WriteFile(dir, "map.txt", description.join("\r\n").toUtf8());
    SetFileBuilder set = Small();
    // Header slot 19 names the map description, written above as "map.txt" in the same folder.
    set.header[19] = "map";
    Render("mapped", set);
    EXPECT_TRUE(viewer->Set().Map.MapPresent);
    EXPECT_TRUE(viewer->Fixed().Plane1.Visible());
    EXPECT_TRUE(viewer->Materials().LightMaterialSourcePlane->HasTexture());

    viewer->BnBitmapOnOffClick();
    EXPECT_FALSE(viewer->Fixed().Plane1.Visible());
    Render("mapped", set); // every completed render shows the map again
    EXPECT_TRUE(viewer->Fixed().Plane1.Visible());

    Render("small", Small());
    EXPECT_FALSE(viewer->Set().Map.MapPresent);
    EXPECT_FALSE(viewer->Fixed().Plane1.Visible());
    // With no map, the toggle leaves the plane hidden.
    viewer->BnBitmapOnOffClick(); // no map: the button does nothing
    EXPECT_FALSE(viewer->Fixed().Plane1.Visible());
}

TEST_F(ViewerCycle, EveryShippedSampleBuilds) {
    QDir data(QStringLiteral(ORVANTA_DATA_DIR));
    // A separate viewer over the shipped data folder; the fixture's temporary folder plays no
    // part.
    GalaxyViewer shipped(data.path() + QLatin1Char('/'), QStringLiteral(","));
    const QStringList names = ReadSetList(data.filePath("Orvanta List.txt"));
    ASSERT_GE(names.size(), 5);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        shipped.BtnRenderClick(name);
        EXPECT_GT(shipped.Built().GalaxyCount, 0);
        // The built count matches the count the reader read, and the plane shows exactly when the
        // set has a map.
        EXPECT_EQ(shipped.Built().GalaxyCount, shipped.Set().GalaxyCount);
        EXPECT_EQ(shipped.Fixed().Plane1.Visible(), shipped.Set().Map.MapPresent);
    }
}

} // namespace

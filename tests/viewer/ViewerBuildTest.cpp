/*
 * Builds small sets through the Render path and checks what the GalaxyViewer makes from them:
 * galaxy spheres with their drop lines and labels, screen-fixed captions and legend rows, axis
 * texts, grids, and the panel's bar and label values. Each test writes a set with SetFileBuilder,
 * renders it through the fixture's Render, then reads back Built(), Fixed(), Panel() and Set().
 * Built() holds what this render produced, while Set() keeps the records as read, so a default
 * colour shows resolved in one and unresolved in the other. The last test calls the size tables
 * directly, with no render.
 */
#include "SizeTables.h"
#include "ViewerTestSupport.h"

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// Three galaxies: raw (0, 0, 0), (10, 0, 0) and about (0, 4.33, 2.5) in Mly, so the scene
// scale is 4 and the third one stands 10 units above the base grid.
SetFileBuilder ThreeGalaxies() {
    // Header slots not set here keep the builder's own values; the comments give the step each
    // value maps to, which is the value plus 8.
    SetFileBuilder set;
    set.header[10] = "Pink";  // default colour
    set.header[11] = "2";     // sphere step 10: diameter 1.5
    set.header[12] = "-8";    // line step 0: 0.01
    set.header[13] = "4";     // label step 12: scale 1.4
    set.header[14] = "false"; // lines off
    set.header[16] = "true";  // second grid on
    // The starting camera Z: the third test reads it back from both the zoom bar and the camera.
    set.header[17] = "-55.5";
    // Legend rows pair a colour with a text, and the Default row takes the header's Pink. Each
    // record gives a name, three position values, a colour and two visibility words, for the drop
    // line and then the label. Going by the expected table below, "always" shows, "never" hides
    // and "follow" takes the header switch.
    set.Legend({ValueLine("Red", "Abc"), ValueLine("Default", "Four")})
        .Record("Alpha", "0", "0", "0", "Red", "always", "always")
        .Record("*", "0", "0", "10", "Default", "never", "follow")
        .Record("Gamma", "6", "30", "5", "Green", "follow", "never");
    return set;
}

// Empty: all set-up comes from ViewerTest, which gives each test a fresh viewer over its own
// temporary folder.
class ViewerBuild : public ViewerTest {};

TEST_F(ViewerBuild, GalaxiesGetSpheresDropLinesAndLabels) {
    Render("three", ThreeGalaxies());
    ASSERT_EQ(viewer->Built().GalaxyCount, 3);
    struct Expected {
        const char* material;
        float x, z;
        bool lineVisible, labelVisible;
        float labelWidth;
    };
    // Label width is the text length over 2.2: "Alpha" and "Gamma" give 5 / 2.2, and "*" is shown
    // as a single space, so 1 / 2.2. The two X values are 40 units apart: the 10 Mly gap times
    // scale 4.
    const Expected expected[] = {
        {"LightMaterialSource01Red", -20, 0, true, true, float(5 / 2.2)},
        {"LightMaterialSourcePink", 20, 0, false, true, float(1 / 2.2)}, // Default and "*"
        {"LightMaterialSource07Green", -20, 10, false, false, float(5 / 2.2)},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const tk::Object& sphere = viewer->Built().GalaxySpheres[i];
        const tk::Object& line = viewer->Built().DropLines[i];
        const tk::Object& label = viewer->Built().GalaxyLabels[i];
        EXPECT_EQ(sphere.Name(), QStringLiteral("GalaxySpheres[%1]").arg(i));
        // Sphere and drop line share one material, chosen from the record's colour.
        EXPECT_EQ(MaterialOf(sphere), expected[i].material);
        EXPECT_EQ(MaterialOf(line), expected[i].material);
        EXPECT_FLOAT_EQ(sphere.Position().X, expected[i].x);
        // Gamma's Z comes from 2.5 Mly times 4, worked out from angles, so it may miss 10 by
        // rounding.
        EXPECT_NEAR(sphere.Position().Z, expected[i].z, 1e-5);
        EXPECT_EQ(sphere.Width(), 1.5f);
        EXPECT_EQ(sphere.Depth(), 1.5f);
        // The drop line runs from the base grid up to the sphere's centre.
        EXPECT_EQ(line.Position().X, sphere.Position().X);
        // Centred halfway up and as long as the height, the line spans Z 0 to the sphere's Z;
        // Alpha sits at Z 0, so its line has zero length.
        EXPECT_EQ(line.Position().Z, static_cast<float>(double(sphere.Position().Z) / 2));
        EXPECT_EQ(line.Depth(), sphere.Position().Z);
        // Line step 0 from the header gives width 0.01.
        EXPECT_EQ(line.Width(), 0.01f);
        EXPECT_EQ(line.Visible(), expected[i].lineVisible);
        EXPECT_EQ(label.Visible(), expected[i].labelVisible);
        EXPECT_EQ(label.Width(), expected[i].labelWidth);
        EXPECT_EQ(label.Height(), 1.0f);
        EXPECT_EQ(label.Scale(), tk::Point3F(1.4f, 1.4f, 1.4f));
        EXPECT_EQ(label.MaterialSource()->Name(), "LightMaterialSourceLabels");
        EXPECT_EQ(label.WrapMode(), tk::WrapMode::Stretch);
        EXPECT_FALSE(label.WordWrap());
        // Half a scaled label height above the top of the sphere.
        EXPECT_FLOAT_EQ(label.Position().Z, sphere.Position().Z + 0.75f + 0.7f);
        // Labels take the rotation bars' starting angles, 270, 0, 0, which the panel shows as
        // 270.00 and 0.00.
        EXPECT_EQ(label.RotationAngle(), tk::Point3F(270, 0, 0));
    }
    EXPECT_EQ(viewer->Built().GalaxyLabels[1].Text(), QStringLiteral(" "));
    EXPECT_EQ(viewer->Built().Colour[1], GalaxyColour::Pink); // the record takes the default colour
    EXPECT_EQ(viewer->Set().Colour[1],
              GalaxyColour::Default); // as read: the build leaves the set alone
    // The current material keeps the last target after the build.
    EXPECT_EQ(viewer->CurrentMaterial().Get()->Name(), "LightMaterialSource07Green");
}

TEST_F(ViewerBuild, CaptionsAndLegendStandAtTheirPixelPlaces) {
    Render("three", ThreeGalaxies());
    const tk::Object& title = viewer->Built().CaptionTitle;
    EXPECT_EQ(title.Projection(), tk::Projection::Screen);
    EXPECT_EQ(title.Text(), "Test set");
    // Width 48 is the 8 characters of "Test set" at 6 px each; the title sits half its width past
    // the 35 px margin, at X 59.
    EXPECT_EQ(title.Width(), 48.0f);
    EXPECT_EQ(title.Height(), 24.0f);
    EXPECT_EQ(title.FontSize(), 24.0f);
    EXPECT_TRUE(title.Bold());
    EXPECT_EQ(title.Position(), tk::Point3F(24 + 35, 110, 0));
    const tk::Object& grid = viewer->Built().CaptionGrid;
    EXPECT_FALSE(grid.Bold());
    EXPECT_EQ(grid.Text(), viewer->Set().GridCaption);
    // The grid caption follows the title: the 35 px margin, the 48 px title and a 20 px gap, then
    // half its own width.
    EXPECT_EQ(grid.Position().X, grid.Width() / 2 + 35 + 20 + 48);

    ASSERT_EQ(viewer->Built().LegendCount, 2);
    struct Row {
        float y;
        const char* material;
        float textWidth;
    };
    // Rows start at Y 144 and step 27 px. "Abc" has 3 characters at 10 px each, giving 30; "Four"
    // reaches 4 characters, so 6 px each, giving 24.
    const Row rows[] = {{144, "LightMaterialSource01Red", 30},
                        {171, "LightMaterialSourcePink", 24}};
    for (int k = 0; k < 2; ++k) {
        const tk::Object& sphere = viewer->Built().LegendSpheres[k];
        const tk::Object& text = viewer->Built().LegendTexts[k];
        EXPECT_EQ(sphere.Projection(), tk::Projection::Screen);
        EXPECT_EQ(sphere.Position(), tk::Point3F(35, rows[k].y, 0));
        EXPECT_EQ(sphere.Width(), 18.0f);
        EXPECT_EQ(MaterialOf(sphere), rows[k].material);
        EXPECT_EQ(text.Width(), rows[k].textWidth); // 10 px a character below 4, then 6
        // The text is centred half its width past X 52, to the right of the 18 px sphere at X 35.
        EXPECT_EQ(text.Position(), tk::Point3F(rows[k].textWidth / 2 + 52, rows[k].y, 0));
        EXPECT_EQ(text.FontSize(), 23.0f);
    }
}

TEST_F(ViewerBuild, AxisTextsGridsTrackBarsAndValueLabels) {
    Render("three", ThreeGalaxies());
    const FixedScene& fixed = viewer->Fixed();
    EXPECT_EQ(fixed.Text3D1.Text(), "to Vernal Equinox");
    EXPECT_EQ(fixed.Text3D1.Width(), 8.5f);
    EXPECT_EQ(fixed.Text3D1.Scale(), tk::Point3F(1.4f, 1.4f, 1.4f));
    EXPECT_EQ(fixed.Text3D1.WrapMode(), tk::WrapMode::Fit);
    EXPECT_EQ(fixed.Text3D2.Text(), "12.5 Mly");
    EXPECT_EQ(fixed.Text3D2.Width(), 4.0f);
    EXPECT_TRUE(fixed.Grid3D2.Visible());
    // The second grid stands below the base grid by the set's GridZOffset.
    EXPECT_EQ(fixed.Grid3D2.Position().Z, static_cast<float>(-viewer->Set().GridZOffset));

    const PanelState& panel = viewer->Panel();
    // The render pushed header[17] into the zoom bar, whose handler moved the camera and wrote the
    // two-decimal label.
    EXPECT_EQ(panel.Bar(Control::TBPositionZ).Value(), -55.5f);
    EXPECT_EQ(fixed.Camera1.Position().Z, -55.5f);
    EXPECT_EQ(panel.Text(Control::LbCameraZValue), "-55.50");
    // The grid height did not change, so its handler did not run.
    EXPECT_EQ(panel.Text(Control::LbRaiseLowerGridAlongZ), "15");
    EXPECT_EQ(panel.Text(Control::LbXRotValue), "270.00");
    EXPECT_EQ(panel.Text(Control::LbYRotValue), "0.00");
    // The size labels show the header values, not the steps they map to.
    EXPECT_EQ(panel.Text(Control::LbCurrentLabelSize), "4");
    EXPECT_EQ(panel.Text(Control::LbCurrentSphereSize), "2");
    EXPECT_EQ(panel.Text(Control::LbCurrentLineSize), "-8");
}

// With no records and no legend, a render still sets the captions, the axis text from header[8]
// and the rig height from header[18].
TEST_F(ViewerBuild, EmptySetStillSetsCaptionsAxisAndRotation) {
    SetFileBuilder empty;
    empty.header[8] = "Galactic";
    empty.header[18] = "-20";
    Render("empty", empty);
    EXPECT_EQ(viewer->Built().GalaxyCount, 0);
    EXPECT_EQ(viewer->Built().LegendCount, 0);
    // The legend switch stays on even when there is no legend to show.
    EXPECT_TRUE(viewer->Switches().LegendOn());
    EXPECT_FALSE(viewer->Built().CaptionTitle.IsNull());
    EXPECT_EQ(viewer->Fixed().Text3D1.Text(), "to Galactic Center");
    EXPECT_FALSE(viewer->Fixed().Grid3D2.Visible());
    EXPECT_EQ(viewer->Fixed().Dummy1.Position().Z, -20.0f);
    // Unlike the "15" kept in the first render, -20 differs from the bar's value, so its handler
    // ran and wrote two decimals.
    EXPECT_EQ(viewer->Panel().Text(Control::LbRaiseLowerGridAlongZ), "-20.00");
}

// A header default colour of Default has nothing to resolve to, so legend rows and records fall
// back to Blue.
TEST_F(ViewerBuild, DefaultColourThatIsItselfDefaultShowsBlue) {
    SetFileBuilder set;
    set.header[10] = "Default";
    set.Legend({ValueLine("Default", "Row")})
        .Record("A", "0", "0", "1", "Default")
        .Record("B", "1", "0", "2", "Default");
    Render("defaults", set);
    EXPECT_EQ(MaterialOf(viewer->Built().LegendSpheres[0]), "LightMaterialSource09Blue");
    EXPECT_EQ(MaterialOf(viewer->Built().GalaxySpheres[0]), "LightMaterialSource09Blue");
    EXPECT_EQ(MaterialOf(viewer->Built().GalaxySpheres[1]), "LightMaterialSource09Blue");
}

TEST_F(ViewerBuild, SizeTablesHoldOutOfRangeStepsAtNeutral) {
    // Step 8 is the neutral middle for all three tables.
    EXPECT_EQ(SphereSizeForStep(SizeStep(8)), 1.0f);
    EXPECT_EQ(LineWidthForStep(SizeStep(8)), 0.1f);
    EXPECT_EQ(LabelScaleForStep(SizeStep(8)), 1.0f);
    // Steps 16 and 1 are read from the sphere and line tables; step 200 lies past the label table
    // and falls back to 1.0.
    EXPECT_EQ(SphereSizeForStep(SizeStep(16)), 3.0f);
    EXPECT_EQ(LineWidthForStep(SizeStep(1)), 0.015f);
    EXPECT_EQ(LabelScaleForStep(SizeStep(200)), 1.0f);
}

} // namespace

/*
 * Checks the panel's switch and size-step handlers on a rendered set of three galaxies, one for
 * each line and label policy. Each test renders through the fixture's Render, calls the window
 * logic's click handlers directly, and then reads the built galaxy objects, the fixed scene
 * objects, the switch state and the panel's captions. The size steps start at 8 after a render,
 * and the panel shows each step as its distance from 8. The last test runs the handlers after a
 * render that failed.
 */
#include "SizeTables.h"
#include "ViewerTestSupport.h"

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// One galaxy of each policy for lines and labels, the switches on, a legend of one row.
SetFileBuilder Policies() {
    SetFileBuilder set;
    // The three records use the policies always, never and follow for both lines and labels, so
    // one switch test can cover every policy.
    set.Legend({ValueLine("Red", "Row")})
        .Record("Always", "0", "0", "1", "Red", "always", "always")
        .Record("Never", "1", "20", "2", "Red", "never", "never")
        .Record("Follow", "2", "40", "3", "Red", "follow", "follow");
    return set;
}

class ViewControls : public ViewerTest {
  protected:
    // Only the first GalaxyCount entries are read, because the arrays hold MaxGalaxies objects
    // whatever the set's size. A test that compared the whole array would also depend on the slots
    // the set never filled.
    std::vector<bool> Visible(const std::array<tk::Object, MaxGalaxies>& objects) const {
        std::vector<bool> visible;
        for (int i = 0; i < viewer->Built().GalaxyCount; ++i)
            visible.push_back(objects[i].Visible());
        return visible;
    }
};

TEST_F(ViewControls, SwitchesFollowThePolicies) {
    Render("policies", Policies());
    // With the switch on, "always" and "follow" are shown and "never" is hidden. With it off, only
    // "always" stays, so the switch overrides "follow" but never "always".
    const std::vector<bool> shown = {true, false, true}, off = {true, false, false};
    EXPECT_EQ(Visible(viewer->Built().DropLines), shown);
    viewer->BtnLinesOnOffClick();
    EXPECT_FALSE(viewer->Switches().LinesOn());
    EXPECT_EQ(Visible(viewer->Built().DropLines), off);
    viewer->BtnLinesOnOffClick();
    EXPECT_EQ(Visible(viewer->Built().DropLines), shown);

    // Labels keep the same policies as lines, so one click hides the "follow" label and a second
    // click shows it again.
    viewer->BtnLabelsOnOffClick();
    EXPECT_EQ(Visible(viewer->Built().GalaxyLabels), off);
    viewer->BtnLabelsOnOffClick();
    EXPECT_EQ(Visible(viewer->Built().GalaxyLabels), shown);

    viewer->BtnLegendOnOffClick();
    EXPECT_FALSE(viewer->Switches().LegendOn());
    EXPECT_FALSE(viewer->Built().CaptionTitle.Visible());
    EXPECT_FALSE(viewer->Built().CaptionGrid.Visible());
    EXPECT_FALSE(viewer->Built().LegendSpheres[0].Visible());
    EXPECT_FALSE(viewer->Built().LegendTexts[0].Visible());
    viewer->BtnLegendOnOffClick();
    EXPECT_TRUE(viewer->Built().CaptionTitle.Visible());
    EXPECT_TRUE(viewer->Built().LegendTexts[0].Visible());

    // The grid's starting visibility is read rather than assumed, so the test only needs the click
    // to flip it.
    const bool grid = viewer->Fixed().Grid3D2.Visible();
    viewer->BnZGridOnOffClick();
    EXPECT_EQ(viewer->Fixed().Grid3D2.Visible(), !grid);
}

TEST_F(ViewControls, SizeStepsResizeAndKeepLabelsAboveTheirSpheres) {
    Render("policies", Policies());
    // One step up from the set's 8 gives step 9. Each label's expected height is computed from its
    // sphere's current centre, so a label that kept its old height after the resize would fail.
    viewer->BnIncreaseGalaxySizeClick();
    for (int i = 0; i < viewer->Built().GalaxyCount; ++i) {
        EXPECT_EQ(viewer->Built().GalaxySpheres[i].Width(), SphereSizeForStep(SizeStep(9)));
        EXPECT_FLOAT_EQ(viewer->Built().GalaxyLabels[i].Position().Z,
                        viewer->Built().GalaxySpheres[i].Position().Z + 1.25f / 2 + 0.5f);
    }
    const float labelZ = viewer->Built().GalaxyLabels[2].Position().Z;
    // Going from step 8 to step 7 sets both the width and the height of the drop line, while its
    // Depth stays equal to the sphere's Z.
    viewer->BnDecreaseLineWidthClick();
    EXPECT_EQ(viewer->Built().DropLines[2].Width(), LineWidthForStep(SizeStep(7)));
    EXPECT_EQ(viewer->Built().DropLines[2].Height(), LineWidthForStep(SizeStep(7)));
    EXPECT_EQ(viewer->Built().DropLines[2].Depth(), viewer->Built().GalaxySpheres[2].Position().Z);
    EXPECT_EQ(viewer->Built().GalaxyLabels[2].Position().Z, labelZ); // lines move no label

    // The axis text's position is kept so the test can show that a label step scales text without
    // moving it.
    const tk::Point3F axisPosition = viewer->Fixed().Text3D1.Position();
    viewer->BnIncreaseLabelSizeClick();
    EXPECT_EQ(viewer->Built().GalaxyLabels[0].Scale(), tk::Point3F(1.1f, 1.1f, 1.1f));
    EXPECT_EQ(viewer->Fixed().Text3D2.Scale(), tk::Point3F(1.1f, 1.1f, 1.1f));
    EXPECT_EQ(viewer->Fixed().Text3D1.Position(), axisPosition);
    // Each value shows its step minus 8: labels at 9 give "1", spheres at 9 give "1", and lines at
    // 7 give "-1".
    EXPECT_EQ(viewer->Panel().Text(Control::LbCurrentLabelSize), "1");
    EXPECT_EQ(viewer->Panel().Text(Control::LbCurrentSphereSize), "1");
    EXPECT_EQ(viewer->Panel().Text(Control::LbCurrentLineSize), "-1");
}

TEST_F(ViewControls, CaptionsMarkTheEndsOfTheRange) {
    Render("policies", Policies());
    // Seven clicks take labels from 8 to 15, and the increase button still shows "+". The next
    // click reaches the top step, 16, and blanks the caption. A further click leaves the step at
    // 16, shown as "8".
    for (int i = 0; i < 7; ++i)
        viewer->BnIncreaseLabelSizeClick();
    EXPECT_EQ(viewer->Panel().Text(Control::BnIncreaseLabelSize), "+");
    viewer->BnIncreaseLabelSizeClick(); // reaches 16
    EXPECT_EQ(viewer->Panel().Text(Control::BnIncreaseLabelSize), " ");
    viewer->BnIncreaseLabelSizeClick(); // stays at 16
    EXPECT_EQ(viewer->Switches().Steps().Labels, SizeStep(16));
    EXPECT_EQ(viewer->Panel().Text(Control::LbCurrentLabelSize), "8");
    viewer->BnDecreaseLabelSizeClick();
    EXPECT_EQ(viewer->Panel().Text(Control::BnIncreaseLabelSize), "+");
    EXPECT_EQ(viewer->Panel().Text(Control::BnDecreaseLabelSize), "-");

    // Twenty clicks down from 8 stop at step 0, the bottom. The panel shows that step as "-8", and
    // the decrease caption is blank.
    for (int i = 0; i < 20; ++i)
        viewer->BnDecreaseGalaxySizeClick();
    EXPECT_EQ(viewer->Switches().Steps().Spheres, SizeStep(0));
    EXPECT_EQ(viewer->Panel().Text(Control::BnDecreaseGalaxySize), " ");
    EXPECT_EQ(viewer->Panel().Text(Control::LbCurrentSphereSize), "-8");
    Render("policies", Policies()); // Render restores every caption and the set's steps
    EXPECT_EQ(viewer->Panel().Text(Control::BnDecreaseGalaxySize), "-");
    EXPECT_EQ(viewer->Switches().Steps().Spheres, SizeStep(8));
}

TEST_F(ViewControls, SwitchesWorkWithoutGalaxiesOrAfterAFailedRender) {
    // After a render that failed, no galaxies are built, yet the switches still toggle and the
    // line step still moves from 8 to 9, shown as "1".
    EXPECT_FALSE(RenderError("broken", "not a set").isEmpty());
    viewer->BtnLegendOnOffClick();
    viewer->BtnLinesOnOffClick();
    viewer->BnIncreaseLineWidthClick();
    EXPECT_FALSE(viewer->Switches().LegendOn());
    EXPECT_EQ(viewer->Panel().Text(Control::LbCurrentLineSize), "1");
}

} // namespace

/*
 * Tests how RenderLists turns a Scene into draw lists and what each Update rebuilds, along with
 * the text layout it draws from. Update returns a bit mask of the lists it rebuilt: solid shapes
 * have a bit each, and text has separate bits for glyphs, per-label transforms and the frame
 * labels share. Other tests check which list a shape lands in and how the unit cylinder is
 * stretched. They also check how LayOutText wraps and kerns, and how TextBoxMapping fits a
 * laid-out block onto a text object's box.
 */
#include "RenderLists.h"
#include "Scene.h"
#include "TextLayout.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace tk;

namespace {

// Members are built in declaration order, and the labels only in the constructor body, so the
// sphere is created before the three labels.
struct Labelled {
    Scene scene;
    Object rig = scene.Create(ObjectKind::Dummy);
    Object camera = scene.Create(ObjectKind::Camera, rig.Id());
    std::vector<Object> labels;
    Object sphere = scene.Create(ObjectKind::Sphere);
    Labelled() {
        for (int i = 0; i < 3; ++i) {
            labels.push_back(scene.Create(ObjectKind::Text3D));
            labels.back().SetText(QStringLiteral("NGC %1").arg(i));
        }
    }
};

} // namespace

TEST(RenderLists, RebuildOnlyWhatChanged) {
    using RL = RenderLists;
    const unsigned sphere = RL::SolidBit(SolidShape::Sphere);
    const unsigned transforms = RL::TextTransformsChanged;
    // A change to what a label shows rebuilds its glyphs, and with them the transform and frame
    // lists.
    const unsigned glyphs = RL::GlyphsChanged | RL::TextTransformsChanged | RL::TextFramesChanged;
    Labelled s;
    RenderLists lists;
    // The first Update builds everything, so each case starts from lists in step with the scene.
    lists.Update(s.scene);
    struct Case {
        const char* what;
        std::function<void()> change;
        unsigned expected;
    };
    // The cases run in order on the same scene and lists, so each expected mask covers only that
    // case's change. For example, the material given to a label in the eighth case is the one
    // created in the seventh.
    const std::vector<Case> cases = {
        {"nothing", [] {}, 0},
        {"the rig turns (the camera moves, nothing is rebuilt)",
         [&] { s.rig.SetRotationAngleY(30); }, 0},
        {"labels turn with the rig (only the frame they share changes)",
         [&] {
             for (Object& l : s.labels)
                 l.SetRotationAngle(s.rig.RotationAngle());
         },
         RL::TextFramesChanged},
        {"a label's text", [&] { s.labels[1].SetText("M31"); }, glyphs},
        {"a label hidden", [&] { s.labels[2].SetVisible(false); }, glyphs},
        {"the sphere moves", [&] { s.sphere.SetPositionX(1); }, sphere},
        {"a material colour no text uses",
         [&] { s.scene.CreateMaterial("m")->SetDiffuse(0xFF00FF00); }, RL::MaterialsChanged},
        {"a label takes that material", [&] { s.labels[0].SetMaterialSource(s.scene.MaterialAt(0)); },
         transforms},
        {"a legend sphere on the screen layer",
         [&] { s.scene.Create(ObjectKind::Sphere).SetProjection(Projection::Screen); },
         RL::SolidBit(SolidShape::Sphere) | RL::SolidBit(SolidShape::Cylinder) |
             RL::SolidBit(SolidShape::Cone) | glyphs},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(lists.Update(s.scene), c.expected) << c.what;
    }
    EXPECT_EQ(lists.Texts().Vertices(TextLists::World).size(), 7u * 4)
        << "four corners a glyph of 'NGC 0' (its blank draws nothing) and 'M31'";
}

// The first cylinder is 7 long in depth and the second 50 wide; the checks read the matrix entry
// where each length lands.
TEST(RenderLists, ShapesLandInWorldOrScreenListsInCreationOrder) {
    Scene scene;
    Object drop = scene.Create(ObjectKind::Cylinder);
    drop.SetSize(0.1f, 0.1f, 7); // vertical: its length is its Depth
    Object bar = scene.Create(ObjectKind::Cylinder);
    bar.SetSize(50, 0.1f, 0.1f); // along x
    Object first = scene.Create(ObjectKind::Sphere);
    first.SetProjection(Projection::Screen);
    Object second = scene.Create(ObjectKind::Sphere);
    second.SetProjection(Projection::Screen);
    RenderLists lists;
    lists.Update(scene);
    const auto& cylinders = lists.Solids(SolidShape::Cylinder, false);
    ASSERT_EQ(cylinders.size(), 2u);
    // The unit cylinder's axis (third column) follows the longest dimension.
    EXPECT_FLOAT_EQ(cylinders[0].Row[2][2], 7.0f);
    EXPECT_FLOAT_EQ(cylinders[1].Row[0][2], 50.0f);
    // Screen-projected spheres go to the list chosen by true, leaving the world sphere list empty.
    const auto& screen = lists.Solids(SolidShape::Sphere, true);
    ASSERT_EQ(screen.size(), 2u);
    EXPECT_LT(screen[1].Layer, screen[0].Layer) << "a later screen object lies in front";
    EXPECT_TRUE(lists.Solids(SolidShape::Sphere, false).empty());
}

// Stretch scales the block to the object's full width of 40. Fit keeps the block's shape, so its
// width is the height 2 times the natural width-to-height ratio. In both modes the block is
// centred, spans y from −1 to 1, and sits at z = −0.15, half of the 0.3 depth in front.
TEST(TextLayout, WrapModesMapTheNaturalBoxOntoTheObject) {
    GlyphAtlas atlas;
    ObjectData text;
    text.Kind = ObjectKind::Text3D;
    text.Text.Text = "Galaxy";
    text.Text.WordWrap = false;
    text.Width = 40;
    text.Height = 2;
    text.Depth = 0.3f;
    std::vector<GlyphQuad> quads;
    const TextBlock block = LayOutText(atlas, text.Text, text.Width, quads);
    ASSERT_EQ(block.GlyphCount, 6);
    ASSERT_GT(block.NaturalWidth, block.NaturalHeight);

    for (WrapMode mode : {WrapMode::Stretch, WrapMode::Fit}) {
        text.Text.Wrap = mode;
        const Affine map = TextBoxMapping(text, block);
        const Point3F topLeft = map.Apply({0, 0, 0});
        const Point3F bottomRight = map.Apply({block.NaturalWidth, block.NaturalHeight, 0});
        EXPECT_FLOAT_EQ(topLeft.Z, -0.15f) << "on the front face of the depth";
        EXPECT_NEAR(topLeft.X + bottomRight.X, 0, 1e-4) << "centred";
        EXPECT_NEAR(topLeft.Y, -1, 1e-4) << "the first line up (local -y)";
        EXPECT_NEAR(bottomRight.Y, 1, 1e-4);
        const float width = bottomRight.X - topLeft.X;
        if (mode == WrapMode::Stretch)
            EXPECT_NEAR(width, 40, 1e-3);
        else
            EXPECT_NEAR(width, 2 * block.NaturalWidth / block.NaturalHeight, 1e-3);
    }
}

// At font size 1 and width 3 the three words take three lines. The 13 characters lose the two
// blanks at the breaks, giving 11 glyphs. A word wider than the width is not split.
TEST(TextLayout, WordWrapBreaksAtBlanksWithinTheWidth) {
    GlyphAtlas atlas;
    TextData text;
    text.Text = "one two three";
    text.FontSize = 1;
    std::vector<GlyphQuad> quads;
    text.WordWrap = false;
    const float oneLine = LayOutText(atlas, text, 3, quads).NaturalHeight;
    text.WordWrap = true;
    const TextBlock wrapped = LayOutText(atlas, text, 3, quads); // about 5 letters a line
    EXPECT_GT(wrapped.NaturalHeight, 2.5f * oneLine) << "three lines";
    EXPECT_EQ(wrapped.GlyphCount, 11) << "blanks at the breaks draw nothing";
    text.Text = "unbreakable";
    EXPECT_FLOAT_EQ(LayOutText(atlas, text, 1, quads).NaturalHeight, oneLine)
        << "a single long word keeps its line";
}

TEST(TextLayout, GlyphsFollowEachOtherWithTheFontsKerning) {
    // Qt's own layout of the line, with kerning on, is the reference: "AV" and "Wa" are
    // kerned pairs, "HHHH" has none.
    GlyphAtlas atlas;
    TextData text;
    QFont kerned = atlas.Font(atlas.FontKey(text.FontFamily, text.Bold));
    kerned.setKerning(true);
    const QFontMetricsF metrics(kerned);
    for (const char* sample : {"AVAV", "Wave To Yale", "HHHH"}) {
        text.Text = QString::fromLatin1(sample);
        std::vector<GlyphQuad> quads;
        const TextBlock block = LayOutText(atlas, text, 0, quads);
        // NaturalWidth must match Qt's horizontalAdvance for the kerned font to within 0.01, so
        // kerned pairs are placed as Qt places them.
        EXPECT_NEAR(block.NaturalWidth, metrics.horizontalAdvance(text.Text), 0.01) << sample;
    }
}

TEST(RenderLists, AnotherSceneIsNeverTakenForTheOneDrawnBefore) {
    // The second scene may well live at the first one's address and reach the same revision
    // counts; the lists must still be those of the second.
    RenderLists lists;
    for (const char* text : {"xx", "yyy"}) {
        // Each scene is destroyed at the end of its iteration, so the second may take the first's
        // memory. Two and three glyphs give 8 and 12 vertices.
        auto scene = std::make_unique<Scene>();
        scene->Create(ObjectKind::Text3D).SetText(text);
        lists.Update(*scene);
        EXPECT_EQ(lists.Texts().Vertices(TextLists::World).size(), 4 * strlen(text)) << text;
    }
}

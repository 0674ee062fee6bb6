/*
 * Tests the text lists that RenderLists builds from a scene: which Text3D objects get drawn and
 * how. Texts are left out when they are behind the camera, off the view, under a pixel, showing
 * their back, flat, or wholly behind solid depths. Small texts can be drawn as one label-image
 * quad and large ones as their glyph quads. Each record together with its shared frame must place
 * the text box where the scene transforms put it, and declutter drops the farther of two
 * overlapping texts. Each test builds a fixture rig, calls Update and then SelectTexts, and reads
 * counts, indices and vertices back from Texts(). The final test rebuilds a label image from the
 * glyph atlas by linear sampling and 4 x 4 averaging, and compares it with the LabelAtlas output.
 */
#include "CameraRigFixture.h"
#include "LabelAtlas.h"
#include "RenderLists.h"
#include "SceneTransforms.h"
#include "TextFrameMath.h"
#include "ViewGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tk;

namespace {

// Window size for every view geometry here; the hidden-glyph test also sizes its depth buffer from
// it, so the two always match.
const QSize kView(800, 600);

// A galaxy label as the viewer makes one: Fit, one line, facing the rig's camera.
Object AddLabel(Scene& scene, Point3F at, float height = 1, const char* text = "NGC 000123") {
    Object label = scene.Create(ObjectKind::Text3D);
    label.SetText(text);
    label.SetWordWrap(false);
    label.SetWrapMode(WrapMode::Fit);
    label.SetSize(4.5f * height, height, 0.3f);
    label.SetPosition(at);
    // Rotation (270, 0, 0) is the start rig's own angle, so the label faces the camera; the box is
    // 4.5 heights wide and 0.3 deep.
    label.SetRotationAngle(Point3F(270, 0, 0));
    return label;
}

// Drawn-text counts per TextLists category; Total lets the visibility cases ignore whether a text
// went out as glyphs, a label quad or screen text.
struct Selected {
    int glyphTexts = 0, labelTexts = 0, screenTexts = 0;
    int Total() const { return glyphTexts + labelTexts + screenTexts; }
};

// Update must run before SelectTexts so the lists hold the current scene; the view is taken at
// kView with no offset, and 1.0f is passed through unchanged.
Selected Select(RenderLists& lists, const Scene& scene, bool declutter = false) {
    lists.Update(scene);
    ViewGeometry view = ComputeViewGeometry(scene, kView, 0);
    lists.SelectTexts(view, 1.0f, declutter);
    const TextLists& t = lists.Texts();
    return {t.DrawnTexts(TextLists::WorldGlyphTexts), t.DrawnTexts(TextLists::WorldLabelTexts),
            t.DrawnTexts(TextLists::ScreenTexts)};
}

} // namespace

TEST(TextLists, TextsThatCannotBeSeenAreLeftOut) {
    // The rig's camera stands at (0, -70, 15) looking along +y.
    struct Case {
        const char* what;
        std::function<void(Scene&)> add;
        int drawn;
    };
    // Positions are scene units before the last two cases; screen texts are placed in window
    // pixels. The label at x 32 with height 4 is only partly in view and still counts. The screen
    // text at y 640 lies past the 600-pixel window height.
    const Case cases[] = {
        {"in front, in view", [](Scene& s) { AddLabel(s, {0, 0, 15}); }, 1},
        {"behind the camera", [](Scene& s) { AddLabel(s, {0, -100, 15}); }, 0},
        {"beside the view", [](Scene& s) { AddLabel(s, {200, 0, 15}); }, 0},
        {"straddling the view's edge", [](Scene& s) { AddLabel(s, {32, 0, 15}, 4); }, 1},
        {"under a pixel", [](Scene& s) { AddLabel(s, {0, 0, 15}, 0.001f); }, 0},
        {"showing its back",
         [](Scene& s) { AddLabel(s, {0, 0, 15}).SetRotationAngle(Point3F(270, 180, 0)); }, 0},
        {"flat", [](Scene& s) { AddLabel(s, {0, 0, 15}).SetScale(0); }, 0},
        {"a screen text on the window",
         [](Scene& s) {
             Object t = s.Create(ObjectKind::Text3D);
             t.SetProjection(Projection::Screen);
             t.SetText("Legend");
             t.SetSize(60, 20, 0);
             t.SetPosition(Point3F(100, 100, 0));
         },
         1},
        {"a screen text below the window",
         [](Scene& s) {
             Object t = s.Create(ObjectKind::Text3D);
             t.SetProjection(Projection::Screen);
             t.SetText("Legend");
             t.SetSize(60, 20, 0);
             t.SetPosition(Point3F(100, 640, 0));
         },
         0},
    };
    // A fresh rig and fresh lists for each case, so no earlier case's texts are counted.
    for (const Case& c : cases) {
        fixture::Rig rig;
        c.add(rig.scene);
        RenderLists lists;
        EXPECT_EQ(Select(lists, rig.scene).Total(), c.drawn) << c.what;
    }
}

TEST(TextLists, WithLabelImagesSmallTextsAreOneQuadLargeOnesTheirGlyphs) {
    fixture::Rig rig;
    // At the rig's distance of 70, height 1 is small enough to become a label quad and height 20
    // is not, once label images are on.
    AddLabel(rig.scene, {-10, 0, 15}, 1);  // about 10 pixels high
    AddLabel(rig.scene, {10, 0, 15}, 20);  // about 200
    RenderLists lists;
    Selected s = Select(lists, rig.scene);
    EXPECT_EQ(s.labelTexts, 0) << "label images are off unless asked for";
    EXPECT_EQ(s.glyphTexts, 2);
    // While label images are off, the label atlas gets no entries at all.
    EXPECT_EQ(lists.Texts().Labels().Count(), 0);

    lists.SetLabelImages(true);
    s = Select(lists, rig.scene);
    EXPECT_EQ(s.labelTexts, 1);
    EXPECT_EQ(s.glyphTexts, 1);
    // Six indices per quad: 6 * (1 + 9) = 60, the small text as one quad plus the large one's nine
    // glyphs.
    EXPECT_EQ(lists.Texts().Indices(TextLists::World).size(), size_t(6 * (1 + 9)))
        << "one label quad, and the nine glyphs of 'NGC 000123' (the blank draws nothing)";

    // The setting is read on each selection, so turning it off brings both texts back to glyphs.
    lists.SetLabelImages(false);
    s = Select(lists, rig.scene);
    EXPECT_EQ(s.labelTexts, 0);
    EXPECT_EQ(s.glyphTexts, 2);
}

TEST(TextLists, RecordsAndTheirFramePutTheBoxWhereTheTransformsSay) {
    fixture::Rig rig;
    Object a = AddLabel(rig.scene, {3, 4, 5});
    Object b = AddLabel(rig.scene, {-3, 2, 9});
    b.SetScale(Point3F(2, 1, 0.5f));
    Object parent = rig.scene.Create(ObjectKind::Dummy);
    parent.SetPosition(Point3F(1, 2, 3));
    parent.SetRotationAngle(Point3F(10, 20, 30));
    Object child = rig.scene.Create(ObjectKind::Text3D, parent.Id());
    child.SetText("M31");
    child.SetPosition(Point3F(0.5f, 0, 1));
    RenderLists lists;
    lists.Update(rig.scene);
    // a and b differ only by b's scale and share one frame; the parented child has the other.
    EXPECT_EQ(lists.Texts().Frames().size(), 2u) << "the two labels share theirs";

    // Turn 0 checks the first placement, then rotates the rig and labels; turn 1 checks the same
    // corners again after that Update.
    for (int turn = 0; turn < 2; ++turn) {
        const TextLists& texts = lists.Texts();
        int i = 0;
        for (const Object& o : {a, b, child}) {
            const ObjectData& d = rig.scene.Data(o.Id());
            const TextRecord& r = texts.Records()[size_t(i++)];
            const TextFrame& f = texts.Frames()[size_t(r.Frame)];
            std::vector<GlyphQuad> quads;
            GlyphAtlas atlas;
            // Lays the text out afresh in a new atlas only to get NaturalWidth and NaturalHeight;
            // d.Width is passed as the layout width.
            const TextBlock block = LayOutText(atlas, d.Text, d.Width, quads);
            // The box mapping applies first, then the world transform, which includes the parent's
            // for the child.
            const Affine full = WorldTransform(rig.scene, d) * TextBoxMapping(d, block);
            // Three corners of the box fix the whole affine map, so matching them at 1e-4 checks
            // the placement.
            for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {block.NaturalWidth, 0.0f},
                                       {0.0f, block.NaturalHeight}}) {
                const Point3F want = full.Apply({x, y, 0});
                const Point3F got = textmath::Place(r, f, x, y);
                EXPECT_NEAR(got.X, want.X, 1e-4) << d.Text.Text.toStdString() << " turn " << turn;
                EXPECT_NEAR(got.Y, want.Y, 1e-4) << d.Text.Text.toStdString() << " turn " << turn;
                EXPECT_NEAR(got.Z, want.Z, 1e-4) << d.Text.Text.toStdString() << " turn " << turn;
            }
        }
        // The labels turn with the rig, as the viewer turns them: only their frame changes.
        rig.dummy.SetRotationAngleY(35);
        // The labels copy the rig's new angle so they keep facing the camera.
        for (Object* label : {&a, &b})
            label->SetRotationAngle(rig.dummy.RotationAngle());
        if (turn == 0) {
            // The returned mask must equal TextFramesChanged exactly: only frames changed, no
            // records or glyphs.
            EXPECT_EQ(lists.Update(rig.scene), unsigned(RenderLists::TextFramesChanged));
        }
    }
}

TEST(TextLists, DeclutterKeepsTheNearerOfOverlappingTexts) {
    fixture::Rig rig;
    // The camera looks along +y, so y 20 puts "far" behind "near"; lifting it 0.2 keeps the two
    // overlapping on screen.
    AddLabel(rig.scene, {0, 20, 15.2f}, 1, "far");  // behind the near one, a little higher
    AddLabel(rig.scene, {0, 0, 15}, 1, "near");
    AddLabel(rig.scene, {-15, 0, 5}, 1, "apart");
    RenderLists lists;
    EXPECT_EQ(Select(lists, rig.scene, false).Total(), 3) << "off: every text";
    EXPECT_EQ(Select(lists, rig.scene, true).Total(), 2);
    const auto& indices = lists.Texts().Indices(TextLists::World);
    const auto& vertices = lists.Texts().Vertices(TextLists::World);
    std::vector<int> texts; // of each drawn glyph quad, once a text
    // The first index of each six-index quad gives a vertex whose Text is the text's index. A
    // text's quads are consecutive, so collapsing runs lists the drawn texts once each in order.
    for (size_t k = 0; k < indices.size(); k += 6) {
        const int text = int(vertices[indices[k]].Text);
        if (texts.empty() || texts.back() != text)
            texts.push_back(text);
    }
    // Texts are numbered in creation order: far 0, near 1, apart 2.
    EXPECT_EQ(texts, (std::vector<int>{1, 2})) << "'near' and 'apart' stay, in creation order";
}

TEST(TextLists, GlyphsThatTheSolidsHideWhollyAreLeftOut) {
    fixture::Rig rig;
    AddLabel(rig.scene, {0, 0, 15}, 4); // across the middle of the view
    RenderLists lists;
    lists.Update(rig.scene);
    const ViewGeometry view = ComputeViewGeometry(rig.scene, kView, 0);
    const QVector4D clip = view.Projection * view.View * QVector4D(0, 0, 15, 1);
    // Same mapping as the depth test: NDC z / w, scaled from [-1, 1] to [0, 1].
    const float label = clip.z() / clip.w() * 0.5f + 0.5f; // its window depth
    // Depths as the solids would leave them, a little in front of the label in the columns
    // before `frontUntil`, far behind it in the others.
    auto select = [&](int frontUntil) {
        std::vector<float> depth(size_t(kView.width() * kView.height()), 1.0f);
        for (int y = 0; y < kView.height(); ++y)
            for (int x = 0; x < frontUntil; ++x)
                depth[size_t(y * kView.width() + x)] = label - 1e-3f;
        SolidDepths depths;
        depths.Swap(depth, kView);
        // Only the selection is redone for each depth buffer; the lists from the single Update are
        // reused.
        lists.SelectTexts(view, 1.0f, false, &depths);
        return std::pair{lists.Texts().DrawnTexts(TextLists::WorldGlyphTexts),
                         lists.Texts().Indices(TextLists::World).size() / 6};
    };
    const auto [texts, glyphs] = select(0);
    EXPECT_EQ(texts, 1) << "nothing in front: all of it";
    // The blank in "NGC 000123" has no glyph, leaving nine.
    EXPECT_EQ(glyphs, 9u) << "'NGC 000123' has nine glyphs";
    // With every pixel in front, no glyph is left, and the text itself is no longer counted as
    // drawn.
    EXPECT_EQ(select(kView.width()).first, 0) << "in front everywhere: none of it";
    const auto [halfTexts, halfGlyphs] = select(kView.width() / 2);
    EXPECT_EQ(halfTexts, 1);
    // The label is centred, so glyphs whose pixels lie in the far columns right of the middle
    // stay; those wholly left go.
    EXPECT_GT(halfGlyphs, 2u) << "the glyphs right of the middle stay";
    EXPECT_LT(halfGlyphs, 7u) << "those left of it go";
}

TEST(LabelAtlas, ImageIsTheGlyphQuadsShrunkAsTheMipmapsShrinkThem) {
    // The reference: the glyph quads drawn at the glyph atlas's resolution with the GPU's
    // linear filter, laid over each other, then each block of 4 x 4 averaged.
    GlyphAtlas glyphs;
    LabelAtlas labels;
    for (const char* sample : {"NGC 000123", "AVAV", "two\nlines"}) {
        TextData text;
        text.Text = QString::fromLatin1(sample);
        std::vector<GlyphQuad> quads;
        LayOutText(glyphs, text, 0, quads);
        const LabelAtlas::Entry& entry = labels.EntryFor(glyphs, quads);
        ASSERT_FALSE(entry.Cell.isEmpty()) << sample;
        const QImage& atlas = glyphs.Image();
        auto texel = [&](int x, int y) {
            return x < 0 || y < 0 || x >= atlas.width() || y >= atlas.height()
                       ? 0.0
                       : atlas.pixelColor(x, y).alphaF();
        };
        // Box size in glyph-atlas pixels; the label image is a quarter of it each way, and integer
        // division drops any part block at the edges.
        const int w = int(entry.Box.width()), h = int(entry.Box.height());
        std::vector<double> full(size_t(w * h), 0.0);
        for (const GlyphQuad& q : quads) {
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const double px = entry.Box.left() + x + 0.5, py = entry.Box.top() + y + 0.5;
                    if (!q.Rect.contains(px, py))
                        continue;
                    // Sampling at texel centres: for px = Rect.left + 0.5, u is exactly Cell.left,
                    // tu is 0 and that texel is taken whole; texels outside the atlas read as 0.
                    const double u = q.Cell.left() + px - q.Rect.left() - 0.5;
                    const double v = q.Cell.top() + py - q.Rect.top() - 0.5;
                    const int iu = int(std::floor(u)), iv = int(std::floor(v));
                    const double tu = u - iu, tv = v - iv;
                    const double s =
                        (texel(iu, iv) * (1 - tu) + texel(iu + 1, iv) * tu) * (1 - tv) +
                        (texel(iu, iv + 1) * (1 - tu) + texel(iu + 1, iv + 1) * tu) * tv;
                    double& a = full[size_t(y * w + x)];
                    // Overlapping glyphs combine as alpha over alpha, so two quads of 0.5 give
                    // 0.75, not 1.
                    a += s * (1 - a);
                }
            }
        }
        int worst = 0;
        double ink = 0;
        for (int y = 0; y < h / 4; ++y) {
            for (int x = 0; x < w / 4; ++x) {
                double sum = 0;
                for (int k = 0; k < 16; ++k)
                    sum += full[size_t((y * 4 + k / 4) * w + x * 4 + k % 4)];
                // The mean of the 16 samples, as an 8-bit alpha.
                const int want = int(std::lround(sum / 16 * 255));
                const int got = qAlpha(labels.Image().pixel(entry.Cell.left() + x, entry.Cell.top() + y));
                worst = std::max(worst, std::abs(got - want));
                ink += got;
            }
        }
        EXPECT_LE(worst, 2) << sample;
        // More than ten full-alpha texels of ink, so an all-blank image cannot pass on the error
        // bound alone.
        EXPECT_GT(ink, 255 * 10) << sample << ": the text left ink";
    }
}

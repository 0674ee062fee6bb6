// TextLists.h - the texts of a scene as the renderer draws them, built from the model.
//
// Three kinds of data with three lifetimes:
// - quads (rebuilt when a text's layout changes): a quad per glyph in the natural box of its
//   text, and for every 3D text also one quad of its whole image in the label atlas;
// - records (rebuilt when a text moves, turns or changes colour): per text its position,
//   scale, box mapping, layer and colour, plus an index into a small table of frames (the
//   linear part of the text's transform). Texts at the root that share their angles share
//   one frame, so turning every label with the camera rig changes one frame, not 5,800
//   records: the records are compared and only what differs is reported for upload;
// - selections (every frame the view changes): which quads are drawn. A text that cannot be
//   seen is left out (behind the camera, outside the view, under a pixel, showing its back;
//   a screen text off the window); a small 3D text draws its one label quad, a large one its
//   glyphs. With decluttering, where 3D texts overlap on screen the nearer one is drawn.
//   Glyphs (or label quads) that the solids hide wholly are left out (SolidDepths).
#pragma once

#include "SolidDepths.h"
#include "GlyphAtlas.h"
#include "LabelAtlas.h"
#include "ObjectId.h"
#include "TextLayout.h"
#include "ViewGeometry.h"

#include <QRectF>
#include <QVector4D>

#include <algorithm>
#include <array>
#include <vector>

namespace tk {

class Scene;

// One corner of a quad (four per glyph or label, drawn as two indexed triangles, which costs
// the software rasteriser less than an instanced quad): its place in the text's natural box,
// its atlas position (0..1), the index of its text in the record table and which atlas it
// samples (0: glyphs, 1: labels). Both atlases go to the GPU as the two layers of one
// texture, AtlasHeight() high, so that a fragment samples once without choosing.
struct GlyphVertex {
    float X, Y;
    float U, V;
    float Text;
    float Atlas;
};

// Natural box -> local: x * Box[0] + Box[2], y * Box[1] + Box[3], z = Box[4]; then scaled
// by Scale, turned by the frame and moved to Position.
struct TextRecord {
    float Position[3];
    float Frame; // row block in the frame table
    float Scale[3];
    float Layer; // depth of a screen text (later objects in front)
    float Box[4];
    float BoxZ[4]; // [0] used; a whole texel for the shader
    float Color[4];
};

// The linear part of a text's transform, rows of 3 (the fourth of each unused).
struct TextFrame {
    float Row[3][4];
};

class TextLists {
  public:
    // Texts of the 3D layer and of the screen layer: one draw each, in creation order (later
    // texts blend over earlier ones), glyph and label quads mixed.
    enum Draw { World = 0, Screen = 1 };
    static constexpr int DrawCount = 2;
    // What the last frame drew: 3D texts as glyphs, as label quads, and screen texts.
    enum Tally { WorldGlyphTexts = 0, WorldLabelTexts = 1, ScreenTexts = 2 };

    // Lays out every drawn text again: glyph and label quads, and the order of the records.
    void BuildQuads(const Scene& scene);
    // Whether 3D texts also get a label quad (ViewGeometry::LabelImages); a change takes
    // effect with the next BuildQuads.
    void SetLabelImages(bool on) { labelImages_ = on; }
    bool LabelImages() const { return labelImages_; }
    // Rebuilds the records and frames; returns whether each differs from before.
    void BuildRecords(const Scene& scene, bool& recordsChanged, bool& framesChanged);
    // Picks what to draw for this view. `devicePixelRatio`: framebuffer pixels per logical
    // pixel. `depths`, when given, holds the depths the 3D layer's solids left. Returns,
    // per Draw, whether its index list changed (bit 1 << draw).
    unsigned Select(const ViewGeometry& view, float devicePixelRatio, bool declutter,
                    const SolidDepths* depths = nullptr);

    const std::vector<GlyphVertex>& Vertices(Draw draw) const;
    // Six indices a drawn quad (0 1 2, 2 1 3 of its four vertices).
    const std::vector<quint32>& Indices(Draw draw) const { return indices_[draw]; }
    const std::vector<TextRecord>& Records() const { return records_; }
    const std::vector<TextFrame>& Frames() const { return frames_; }
    const GlyphAtlas& Glyphs() const { return glyphs_; }
    const LabelAtlas& Labels() const { return labels_; }
    int AtlasHeight() const { return std::max(glyphAtlasHeight_, labelAtlasHeight_); }
    // Whether the glyph or label atlas grew since the quads were built (their texture
    // coordinates are then stale).
    bool AtlasResized() const;
    // Texts selected in the last frame (for tests and the benchmark).
    int DrawnTexts(Tally tally) const { return drawnTexts_[tally]; }

  private:
    struct Item {
        ObjectId Id;
        TextBlock Block;
        bool Screen = false;
        int FirstGlyph = 0; // quad index in its draw's vertices
        int GlyphCount = 0;
        int Label = -1;     // quad index of its label in the 3D draw's vertices, -1: none
        int ScreenRank = 0; // among all screen objects, for the layer
        QRectF Ink;         // its glyph quads together, in the natural box
    };
    // Per text and frame, where it is and how large it looks.
    struct Placed {
        int Item; // -1: left out by the declutter
        float Depth;
        QRectF Window; // empty: not known (it reaches behind the camera)
        bool Label;
    };
    void AppendQuad(std::vector<GlyphVertex>& out, const QRectF& box, const QRectF& uv, int text,
                    float atlas);
    void SelectWorld(int index, const ViewGeometry& view, float dpr, bool declutter);
    bool SelectScreen(const Item& item, const TextRecord& r, const ViewGeometry& view) const;
    void Declutter(std::vector<Placed>& placed);
    void AddGlyphs(int index, const SolidDepths* depths);
    void AddLabel(int index, const SolidDepths* depths);
    bool QuadHidden(int index, int quad, const SolidDepths& depths) const;

    GlyphAtlas glyphs_;
    LabelAtlas labels_;
    bool labelImages_ = false;
    int glyphAtlasHeight_ = 0;
    int labelAtlasHeight_ = 0;
    std::vector<Item> items_;
    std::vector<GlyphVertex> vertices_[DrawCount];
    std::vector<GlyphQuad> quadScratch_;
    std::vector<TextRecord> records_;
    std::vector<TextFrame> frames_;
    std::vector<float> frameScale_; // largest column length of each frame
    std::vector<TextRecord> recordScratch_;
    std::vector<TextFrame> frameScratch_;
    std::vector<quint32> indices_[DrawCount];
    std::vector<quint32> previous_[DrawCount];
    std::vector<Placed> placed_;
    std::vector<int> nearestFirst_;
    std::array<QVector4D, 5> frustum_;
    QMatrix4x4 toClip_; // world -> clip of the last Select
    int drawnTexts_[3] = {};
};

} // namespace tk

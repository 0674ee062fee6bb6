/*
 * Builds the drawing lists for the scene's visible Text3D objects. BuildQuads lays out each text,
 * keeps an Item for it, and appends four vertices per glyph, plus one label-atlas quad for world
 * texts, to a world or a screen vertex list; it then scales the cells to texture coordinates once
 * the atlases have their final size. BuildRecords then gives each item, in the same order, a
 * TextRecord and a rotation frame, and swaps them in only when their bytes changed. AddGlyphs and
 * AddLabel finally append triangle indices for the quads, leaving out those the solids' depths
 * hide. All three index items_, so BuildQuads must run first.
 */
#include "TextLists.h"

#include "Material.h"
#include "Scene.h"
#include "SceneTransforms.h"
#include "TextFrameMath.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tk {

namespace {

bool Drawn(const Scene& scene, const ObjectData& data) {
    // Root objects skip the ancestor walk and use their own Visible flag.
    return data.Parent.IsNull() ? data.Visible : EffectivelyVisible(scene, data);
}

// Unpacks 0xAARRGGBB into RGBA floats in the range 0..1. For example, 0xFF804000 gives about
// (0.502, 0.251, 0, 1).
void ToRgba(quint32 argb, float* out) {
    out[0] = float((argb >> 16) & 0xFF) / 255.0f;
    out[1] = float((argb >> 8) & 0xFF) / 255.0f;
    out[2] = float(argb & 0xFF) / 255.0f;
    out[3] = float((argb >> 24) & 0xFF) / 255.0f;
}

} // namespace

const std::vector<GlyphVertex>& TextLists::Vertices(Draw draw) const {
    return vertices_[draw];
}

// True when either atlas's height differs from the one BuildQuads used to scale the V coordinates,
// which makes those stored coordinates stale.
bool TextLists::AtlasResized() const {
    return glyphs_.Image().height() != glyphAtlasHeight_ ||
           labels_.Image().height() != labelAtlasHeight_;
}

// The vertex order is top-left, top-right, bottom-left, bottom-right; the index pattern in
// AddGlyphs and AddLabel depends on it. Every vertex carries the text's item index and its atlas
// layer (0 for glyphs, 1 for labels).
void TextLists::AppendQuad(std::vector<GlyphVertex>& out, const QRectF& box, const QRectF& uv,
                           int text, float atlas) {
    const float x0 = float(box.left()), x1 = float(box.right());
    const float y0 = float(box.top()), y1 = float(box.bottom());
    const float u0 = float(uv.left()), u1 = float(uv.right());
    const float v0 = float(uv.top()), v1 = float(uv.bottom());
    const float index = float(text);
    out.push_back(GlyphVertex{x0, y0, u0, v0, index, atlas});
    out.push_back(GlyphVertex{x1, y0, u1, v0, index, atlas});
    out.push_back(GlyphVertex{x0, y1, u0, v1, index, atlas});
    out.push_back(GlyphVertex{x1, y1, u1, v1, index, atlas});
}

// The atlas-clearing test uses items_.size() before it is cleared, which is the previous build's
// count. With 100 texts, for example, the label atlas is restarted above 456 entries.
void TextLists::BuildQuads(const Scene& scene) {
    // Images of texts gone or changed stay in the label atlas; start it again once they are
    // most of it.
    if (labels_.Count() > 2 * int(items_.size()) + 256 || (!labelImages_ && labels_.Count() > 0))
        labels_.Clear();
    items_.clear();
    for (auto& list : vertices_)
        list.clear();
    // Every screen-projected object takes a rank in ForEach order, before the kind and visibility
    // checks, so hidden objects and objects that are not texts still move later texts nearer.
    int screenRank = 0;
    scene.ForEach([&](ObjectId id, const ObjectData& d) {
        const bool screen = d.Projection == Projection::Screen;
        const int rank = screen ? screenRank++ : 0;
        if (d.Kind != ObjectKind::Text3D || !Drawn(scene, d))
            return;
        quadScratch_.clear();
        const TextBlock block = LayOutText(glyphs_, d.Text, d.Width, quadScratch_);
        // A text with no drawable glyph gets no item, vertices or record.
        if (block.GlyphCount == 0)
            return;
        Item item{id, block, screen, 0, 0, -1, rank, QRectF()};
        const int index = int(items_.size());
        auto& out = vertices_[screen ? Screen : World];
        // FirstGlyph is a quad number: four vertices make one quad.
        item.FirstGlyph = int(out.size() / 4);
        item.GlyphCount = int(quadScratch_.size());
        for (const GlyphQuad& q : quadScratch_) {
            // The item's index is written into each vertex, and BuildRecords builds its record at
            // the same position.
            AppendQuad(out, q.Rect, QRectF(q.Cell), index, 0);
            item.Ink = item.Ink.isNull() ? q.Rect : item.Ink.united(q.Rect);
        }
        // Only world texts get a label quad, and only while label images are on. It follows the
        // text's glyph quads in the same list.
        if (!screen && labelImages_) {
            const LabelAtlas::Entry& label = labels_.EntryFor(glyphs_, quadScratch_);
            if (!label.Cell.isEmpty()) {
                item.Label = int(out.size() / 4);
                AppendQuad(out, label.Box, QRectF(label.Cell), index, 1);
            }
        }
        items_.push_back(item);
    });
    // Cells become texture coordinates once the atlases have their final size.
    glyphAtlasHeight_ = glyphs_.Image().height();
    labelAtlasHeight_ = labels_.Image().height();
    // Both atlases share one width, so one divisor serves every U.
    static_assert(int(LabelAtlas::Width) == int(GlyphAtlas::Width), "layers of one texture");
    const float height = float(AtlasHeight());
    for (auto& list : vertices_) {
        for (GlyphVertex& g : list) {
            g.U /= float(GlyphAtlas::Width);
            g.V /= height;
        }
    }
}

// The two flags tell the caller whether the records or the frames differ from the previous call.
void TextLists::BuildRecords(const Scene& scene, bool& recordsChanged, bool& framesChanged) {
    // Built beside the current ones and swapped in when they differ; the vectors keep their
    // memory from frame to frame (fresh half-megabyte blocks would cost page faults each turn).
    std::vector<TextRecord>& records = recordScratch_;
    std::vector<TextFrame>& frames = frameScratch_;
    std::vector<float>& frameScale = frameScale_;
    records.resize(items_.size());
    frames.clear();
    frameScale.clear();
    // Texts at the root mostly share their angles (labels turn with the camera rig).
    QHash<QByteArray, int> rootFrames;
    Point3F lastAngles;
    int lastFrame = -1;
    // Copies the 3x3 linear part, records the length of its longest column (the largest scale
    // along any axis), and returns the new frame's index.
    auto addFrame = [&](const Affine& a) {
        TextFrame f{};
        float scale = 0;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                f.Row[r][c] = a.M[r][c];
        for (int c = 0; c < 3; ++c)
            scale = std::max(scale, std::sqrt(textmath::Dot(textmath::Column(f, c), textmath::Column(f, c))));
        frames.push_back(f);
        frameScale.push_back(scale);
        return int(frames.size() - 1);
    };
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const ObjectData& d = scene.Data(item.Id);
        TextRecord& r = records[i];
        r = TextRecord{};
        int frame = 0;
        Point3F position = d.Position, scale = d.Scale;
        // Root texts pair a shared, rotation-only frame with their own Position and Scale. Child
        // texts get the full world matrix as their frame, with its translation as the position and
        // unit scale.
        if (d.Parent.IsNull()) {
            // When consecutive root texts have the same angles, the previous frame is reused
            // without looking up the hash.
            if (lastFrame < 0 || !(lastAngles == d.RotationAngle)) {
                const QByteArray key(reinterpret_cast<const char*>(&d.RotationAngle),
                                     sizeof(Point3F));
                auto found = rootFrames.constFind(key);
                // A new key's insert returns the entry, so the frame added for it is both stored
                // and used.
                lastFrame = found != rootFrames.constEnd()
                                ? found.value()
                                : rootFrames.insert(key, addFrame(Affine::Rotation(d.RotationAngle)))
                                      .value();
                lastAngles = d.RotationAngle;
            }
            frame = lastFrame;
        } else {
            const Affine world = WorldTransform(scene, d);
            frame = addFrame(world);
            position = {world.M[0][3], world.M[1][3], world.M[2][3]};
            scale = {1, 1, 1};
        }
        // Only the x and y scales, the x and y offsets, and the z offset are kept. TextBoxMapping
        // leaves the other off-diagonal terms at zero.
        const Affine box = TextBoxMapping(d, item.Block);
        r.Position[0] = position.X;
        r.Position[1] = position.Y;
        r.Position[2] = position.Z;
        r.Frame = float(frame);
        r.Scale[0] = scale.X;
        r.Scale[1] = scale.Y;
        r.Scale[2] = scale.Z;
        // Only screen texts get a layer depth, from the rank taken in BuildQuads.
        r.Layer = item.Screen ? ScreenLayer(item.ScreenRank) : 0.0f;
        r.Box[0] = box.M[0][0];
        r.Box[1] = box.M[1][1];
        r.Box[2] = box.M[0][3];
        r.Box[3] = box.M[1][3];
        r.BoxZ[0] = box.M[2][3];
        // A text without a material is drawn opaque white, (1, 1, 1, 1).
        ToRgba(d.MaterialSource ? d.MaterialSource->Diffuse() : 0xFFFFFFFF, r.Color);
    }
    // Two lists match only if they have the same length and identical bytes; two empty lists
    // match.
    auto same = [](const auto& a, const auto& b) {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    recordsChanged = !same(records, records_);
    framesChanged = !same(frames, frames_);
    // After a swap the previous data sits in the scratch vector, to be overwritten next call.
    if (recordsChanged)
        records_.swap(records);
    if (framesChanged)
        frames_.swap(frames);
}

// `depths` only for 3D texts: the text's glyphs that they hide wholly are left out, and the
// whole text first when all of its glyphs together are hidden.
void TextLists::AddGlyphs(int index, const SolidDepths* depths) {
    const Item& item = items_[size_t(index)];
    auto& out = indices_[item.Screen ? Screen : World];
    if (depths && QuadHidden(index, -1, *depths))
        return;
    const size_t before = out.size();
    for (int q = item.FirstGlyph; q < item.FirstGlyph + item.GlyphCount; ++q) {
        // A one-glyph text skips the per-glyph test, because the whole-text test above has already
        // decided it.
        if (depths && item.GlyphCount > 1 && QuadHidden(index, q, *depths))
            continue;
        // Quad q owns vertices 4q..4q+3, drawn as two triangles sharing the v+1, v+2 diagonal. For
        // example, q = 3 gives 12, 13, 14, 14, 13, 15.
        const quint32 v = quint32(q) * 4;
        out.insert(out.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
    // A text counts as drawn only if at least one of its glyphs added indices.
    if (out.size() > before)
        ++drawnTexts_[item.Screen ? ScreenTexts : WorldGlyphTexts];
}

// item.Label must be a label quad number set by BuildQuads. Only world texts have one, so the
// indices always go to the World list.
void TextLists::AddLabel(int index, const SolidDepths* depths) {
    const Item& item = items_[size_t(index)];
    if (depths && QuadHidden(index, item.Label, *depths))
        return;
    const quint32 v = quint32(item.Label) * 4;
    indices_[World].insert(indices_[World].end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    ++drawnTexts_[WorldLabelTexts];
}

} // namespace tk

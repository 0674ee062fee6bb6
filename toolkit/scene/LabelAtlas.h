// LabelAtlas.h - whole texts rendered once into one image, so that a small text on screen is
// one textured quad instead of a quad per glyph.
//
// A text's image is put together from the glyph atlas's own coverage, sampled the way the
// GPU samples a glyph quad, and kept at a quarter of the glyph atlas's resolution: the GPU
// draws texts that small from the glyph atlas's second mipmap level or a smaller one
// anyway, so the quad looks the same as the glyphs would. Texts drawn larger keep their glyph
// quads (TextLists decides per frame). Images stay until Clear(); the image grows downwards.
#pragma once

#include "AtlasShelves.h"

#include "GlyphAtlas.h"
#include "TextLayout.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRectF>

#include <vector>

namespace tk {

class LabelAtlas {
  public:
    static constexpr int Reduction = 4; // glyph atlas pixels per label atlas pixel
    static constexpr int Width = 2048;
    static constexpr int MaxHeight = 8192;

    // Where a text's image lies: Box in the text's natural box (glyph atlas pixels), Cell in
    // this atlas. An empty cell: the atlas is full (or the text has no ink).
    struct Entry {
        QRectF Box;
        QRect Cell;
    };

    LabelAtlas();

    // The image of the text laid out as `glyphs` (cells of `glyphs`' atlas), made on first use.
    const Entry& EntryFor(const GlyphAtlas& atlas, const std::vector<GlyphQuad>& glyphs);
    int Count() const { return int(entries_.size()); }
    void Clear();

    // Format_Alpha8, Width x current height
    const QImage& Image() const { return shelves_.Image(); }
    quint64 Revision() const { return shelves_.Revision(); }

  private:
    QHash<QByteArray, Entry> entries_;
    AtlasShelves shelves_;
    std::vector<float> scratch_;    // one text's coverage
    std::vector<float> rowScratch_; // one glyph filtered across
};

} // namespace tk

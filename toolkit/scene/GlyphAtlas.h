// GlyphAtlas.h - glyphs rasterised once with QPainter into one coverage image.
//
// Texts are drawn as one textured quad per glyph, all from this image, so that every text of
// the scene goes out in a single draw call. Glyphs are rasterised on first use at a fixed
// pixel size (large enough to stay sharp when a caption is drawn at 24 pixels) and shrunk on
// the GPU; the image grows downwards when it fills up.
#pragma once

#include "AtlasShelves.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <vector>

namespace tk {

class GlyphAtlas {
  public:
    static constexpr int EmPixels = 48;
    static constexpr int Width = 2048;
    static constexpr int MaxHeight = 8192;

    struct FontMetrics {
        float Ascent = 0;
        float Height = 0;      // ascent + descent
        float LineSpacing = 0; // baseline to baseline
    };
    // Rect: where the glyph's image lies relative to the pen position on the baseline
    // (x right, y down, atlas pixels). Cell: where the image lies in the atlas. A blank
    // (space) has an empty cell and only advances the pen.
    struct Glyph {
        QRectF Rect;
        QRect Cell;
        float Advance = 0;
    };

    GlyphAtlas();

    // A font key for a family and weight; "Default" is the application's font.
    int FontKey(const QString& family, bool bold);
    const FontMetrics& Metrics(int fontKey) const { return fonts_[size_t(fontKey)].Metrics; }
    const QFont& Font(int fontKey) const { return fonts_[size_t(fontKey)].Font; }
    // Rasterises the glyph on first use. When the atlas is full the glyph gets an empty cell
    // (it still advances the pen) instead of failing.
    const Glyph& GlyphFor(int fontKey, char32_t codePoint);
    // What to add to the pen between two neighbouring code points (atlas pixels, mostly 0 or
    // negative): the font's kerning of the pair. A pair with a glyph the font lacks (drawn
    // from a fallback font) is not kerned.
    float Kerning(int fontKey, char32_t left, char32_t right);

    // Format_Alpha8, Width x current height
    const QImage& Image() const { return shelves_.Image(); }
    quint64 Revision() const { return shelves_.Revision(); } // moves whenever the image changes

  private:
    struct FontEntry {
        QString Family;
        bool Bold = false;
        QFont Font;
        QRawFont Raw; // the font's own glyphs, for kerning
        FontMetrics Metrics;
    };
    std::vector<FontEntry> fonts_;
    QHash<quint64, Glyph> glyphs_;
    QHash<quint64, float> kerning_;
    AtlasShelves shelves_;
};

} // namespace tk

/*
 * Caches, per font and code point, a glyph's advance and its cell in the shelf-packed coverage
 * atlas. Each glyph is drawn with QPainter once, on its first request. Kerning per pair is cached
 * the same way from QRawFont. FontKey indexes fonts_ by family and boldness, and both caches use
 * that index as part of their keys, so a key must come from FontKey of the same atlas.
 */
#include "GlyphAtlas.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

namespace tk {

namespace {

// A quad covers the glyph's ink plus a margin for its antialiased edge; cells stand a gap
// apart so that the shrunk (mipmapped) samples near a quad's edge never reach a neighbour.
constexpr int kMargin = 1;
constexpr int kGap = 8;

} // namespace

GlyphAtlas::GlyphAtlas() : shelves_(Width, 512, MaxHeight) {}

int GlyphAtlas::FontKey(const QString& family, bool bold) {
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].Family == family && fonts_[i].Bold == bold)
            return int(i);
    FontEntry entry;
    entry.Family = family;
    entry.Bold = bold;
    // "Default" or an empty family takes the application font.
    entry.Font = family == QLatin1String("Default") || family.isEmpty() ? QGuiApplication::font()
                                                                        : QFont(family);
    entry.Font.setPixelSize(EmPixels);
    entry.Font.setBold(bold);
    entry.Font.setKerning(false);
    entry.Raw = QRawFont::fromFont(entry.Font);
    const QFontMetricsF metrics(entry.Font);
    entry.Metrics.Ascent = float(metrics.ascent());
    entry.Metrics.Height = float(metrics.height());
    entry.Metrics.LineSpacing = float(metrics.lineSpacing());
    fonts_.push_back(entry);
    return int(fonts_.size() - 1);
}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphFor(int fontKey, char32_t codePoint) {
    // The font index fills the high 32 bits and the code point the low ones.
    const quint64 key = (quint64(quint32(fontKey)) << 32) | codePoint;
    auto found = glyphs_.constFind(key);
    if (found != glyphs_.constEnd())
        return found.value();

    const QFont& font = fonts_[size_t(fontKey)].Font;
    const QFontMetricsF metrics(font);
    const QString text = QString::fromUcs4(&codePoint, 1);
    Glyph glyph;
    glyph.Advance = float(metrics.horizontalAdvance(text));
    const QRectF ink = metrics.boundingRect(text);
    if (!ink.isEmpty()) {
        // Example: ink of 6.3 x 9.1 pixels gives a 9 x 12 cell (7 + 2, 10 + 2), allocated as 17 x
        // 20 with the gap and placed 4, 4 inside it.
        const QSize size(int(std::ceil(ink.width())) + 2 * kMargin,
                         int(std::ceil(ink.height())) + 2 * kMargin);
        // Cells keep a gap around them, so that mipmaps do not blend neighbours.
        glyph.Cell = shelves_.Allocate(size + QSize(kGap, kGap));
        // On a failed allocation the offset top-left comes with an empty size, so the cell stays
        // empty and nothing is drawn.
        glyph.Cell = QRect(glyph.Cell.topLeft() + QPoint(kGap / 2, kGap / 2),
                           glyph.Cell.isEmpty() ? QSize() : size);
        if (!glyph.Cell.isEmpty()) {
            glyph.Rect =
                QRectF(ink.left() - kMargin, ink.top() - kMargin, size.width(), size.height());
            QPainter painter(&shelves_.Image());
            painter.setFont(font);
            painter.setPen(Qt::black); // only coverage (alpha) is kept
            // Rect is relative to the baseline origin (its top is negative), so this origin puts
            // the ink's margin corner at the cell's top-left: a top of -10 puts the baseline 10
            // pixels below the cell's top.
            painter.drawText(
                QPointF(glyph.Cell.x() - glyph.Rect.left(), glyph.Cell.y() - glyph.Rect.top()),
                text);
            shelves_.Touch();
        }
    }
    // Inkless glyphs and glyphs that found no room are cached too, with their advance, so they are
    // not measured again.
    return glyphs_.insert(key, glyph).value();
}

float GlyphAtlas::Kerning(int fontKey, char32_t left, char32_t right) {
    // Code points take 21 bits each; the font key the rest.
    const quint64 key = (quint64(quint32(fontKey)) << 42) | (quint64(left) << 21) | right;
    auto found = kerning_.constFind(key);
    if (found != kerning_.constEnd())
        return found.value();

    float kerning = 0;
    const QRawFont& raw = fonts_[size_t(fontKey)].Raw;
    const char32_t pair[2] = {left, right};
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(pair, 2));
    // Glyph index 0 is the font's missing glyph, so a pair with a character the font lacks gets no
    // kerning.
    if (glyphs.size() == 2 && glyphs[0] != 0 && glyphs[1] != 0) {
        const QList<QPointF> kerned = raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
        const QList<QPointF> plain = raw.advancesForGlyphIndexes(glyphs);
        // The kerning is how much the first glyph's advance changes when kerned.
        kerning = float(kerned[0].x() - plain[0].x());
    }
    kerning_.insert(key, kerning);
    return kerning;
}

} // namespace tk

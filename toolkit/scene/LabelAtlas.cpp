#include "LabelAtlas.h"

#include <cmath>

namespace tk {

namespace {

constexpr int R = LabelAtlas::Reduction;
// Cells start on multiples of 4 and stand 4 pixels apart, so that the first two mipmap
// levels of a cell are made of that cell's pixels only.
constexpr int kAlign = 4;
constexpr int kGap = 4;

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

QByteArray KeyOf(const std::vector<GlyphQuad>& glyphs) {
    QByteArray key;
    key.reserve(int(glyphs.size() * (4 * sizeof(double) + 4 * sizeof(int))));
    for (const GlyphQuad& q : glyphs) {
        const double rect[4] = {q.Rect.x(), q.Rect.y(), q.Rect.width(), q.Rect.height()};
        const int cell[4] = {q.Cell.x(), q.Cell.y(), q.Cell.width(), q.Cell.height()};
        key.append(reinterpret_cast<const char*>(rect), sizeof rect);
        key.append(reinterpret_cast<const char*>(cell), sizeof cell);
    }
    return key;
}

// Lays one glyph's coverage over `out` (a row of `columns` pixels at 1 / R of the glyph
// atlas's resolution). At full resolution the glyph is its cell moved by a fixed offset and
// filtered as the GPU's linear filter does (texel centres at +0.5); each pixel here is the
// mean of R x R of those, as a mipmap level's pixel is. Both filters are separable, so each
// direction is one kernel of R + 1 taps: (1 - t, 1, ..., 1, t) / R. The result is laid over
// what is there as blending lays glyph quads over each other. Cells stand apart in their
// atlas, so the footprint around a cell reads only its empty surroundings.
void LayGlyph(const QImage& atlas, const GlyphQuad& q, double left, double top, int columns,
              int rows, std::vector<float>& rowScratch, std::vector<float>& out) {
    // Blocks of R x R full-resolution pixels that the glyph's quad touches.
    const double qx0 = q.Rect.left() - left, qx1 = q.Rect.right() - left;
    const double qy0 = q.Rect.top() - top, qy1 = q.Rect.bottom() - top;
    const int bx0 = std::max(0, int(std::floor(qx0 / R))),
              bx1 = std::min(columns, int(std::ceil(qx1 / R)));
    const int by0 = std::max(0, int(std::floor(qy0 / R))),
              by1 = std::min(rows, int(std::ceil(qy1 / R)));
    if (bx0 >= bx1 || by0 >= by1)
        return;
    // Full-resolution pixel x samples the atlas at cell.left + (x + 0.5 - qx0) - 0.5.
    const double fx = q.Cell.left() - qx0, fy = q.Cell.top() - qy0;
    const int ax = int(std::floor(fx)), ay = int(std::floor(fy));
    const float tx = float(fx - ax), ty = float(fy - ay);
    const float kx[R + 1] = {(1 - tx) / R, 1.0f / R, 1.0f / R, 1.0f / R, tx / R};
    const float ky[R + 1] = {(1 - ty) / R, 1.0f / R, 1.0f / R, 1.0f / R, ty / R};
    static_assert(R == 4, "the kernels above have R + 1 taps");
    const int width = atlas.width(), height = atlas.height();
    const int n = bx1 - bx0;
    // Horizontal pass: atlas rows ay + R * by0 ... into rowScratch (n values a row).
    const int firstRow = ay + R * by0, rowCount = R * (by1 - by0) + 1;
    rowScratch.assign(size_t(rowCount) * size_t(n), 0.0f);
    for (int r = 0; r < rowCount; ++r) {
        const int row = firstRow + r;
        if (row < 0 || row >= height)
            continue;
        const uchar* src = atlas.constScanLine(row);
        float* dst = rowScratch.data() + size_t(r) * size_t(n);
        for (int b = 0; b < n; ++b) {
            const int c0 = ax + R * (bx0 + b);
            float sum = 0;
            for (int k = 0; k <= R; ++k) {
                const int c = c0 + k;
                if (c >= 0 && c < width)
                    sum += kx[k] * float(src[c]);
            }
            dst[b] = sum;
        }
    }
    // Vertical pass, laid over the text so far.
    for (int by = by0; by < by1; ++by) {
        const float* src = rowScratch.data() + size_t(R * (by - by0)) * size_t(n);
        float* dst = out.data() + size_t(by) * size_t(columns) + size_t(bx0);
        for (int b = 0; b < n; ++b) {
            float sum = 0;
            for (int k = 0; k <= R; ++k)
                sum += ky[k] * src[size_t(k) * size_t(n) + size_t(b)];
            const float coverage = sum * (1.0f / 255.0f);
            dst[b] += coverage * (1 - dst[b]);
        }
    }
}

} // namespace

LabelAtlas::LabelAtlas() : shelves_(Width, 256, MaxHeight) {}

void LabelAtlas::Clear() {
    entries_.clear();
    shelves_.Clear();
}

const LabelAtlas::Entry& LabelAtlas::EntryFor(const GlyphAtlas& atlas,
                                              const std::vector<GlyphQuad>& glyphs) {
    QByteArray key = KeyOf(glyphs);
    auto found = entries_.constFind(key);
    if (found != entries_.constEnd())
        return found.value();

    Entry entry;
    QRectF ink;
    for (const GlyphQuad& q : glyphs)
        ink = ink.united(q.Rect);
    if (ink.isEmpty())
        return entries_.insert(key, entry).value();
    const double left = std::floor(ink.left()), top = std::floor(ink.top());
    const int w = RoundUp(int(std::ceil(ink.right() - left)), R);
    const int h = RoundUp(int(std::ceil(ink.bottom() - top)), R);
    // Cells start on 4-pixel steps with a gap after them, so that mipmaps keep them apart.
    const QSize size(w / R, h / R);
    QRect cell = shelves_.Allocate(
        QSize(RoundUp(size.width() + kGap, kAlign), RoundUp(size.height() + kGap, kAlign)));
    if (cell.isEmpty())
        return entries_.insert(key, entry).value();
    cell.setSize(size);

    // The text, glyph by glyph, at this atlas's resolution.
    const int columns = w / R, rows = h / R;
    scratch_.assign(size_t(columns) * size_t(rows), 0.0f);
    for (const GlyphQuad& q : glyphs)
        LayGlyph(atlas.Image(), q, left, top, columns, rows, rowScratch_, scratch_);
    for (int y = 0; y < rows; ++y) {
        uchar* row = shelves_.Image().scanLine(cell.top() + y) + cell.left();
        const float* src = scratch_.data() + size_t(y) * size_t(columns);
        for (int x = 0; x < columns; ++x)
            row[x] = uchar(std::min(src[x] * 255.0f + 0.5f, 255.0f));
    }
    shelves_.Touch();
    entry.Box = QRectF(left, top, w, h);
    entry.Cell = cell;
    return entries_.insert(key, entry).value();
}

} // namespace tk

/*
 * Breaks a text into lines at "\n" and, when asked, by greedy word wrap, measuring with the
 * atlas's advances and kerning. Each line is then walked again to emit one quad per glyph that has
 * an atlas cell, centred within the widest line. Measuring and placing share Walk, so a line's
 * measured width is exactly where its pen ends. TextBoxMapping then takes the TextBlock that
 * LayOutText returns and scales and centres that natural box onto the object's Width, Height and
 * Depth.
 */
#include "TextLayout.h"

namespace tk {

namespace {

struct Line {
    int Begin = 0; // UTF-16 offsets into the text
    int End = 0;
    float Width = 0;
};

// Reads the code point at i and moves i past it. A high surrogate followed by a low one combines
// into one value and moves i by 2; a lone surrogate is returned as its own 16-bit value.
char32_t CodePointAt(const QString& text, int& i) {
    const QChar c = text.at(i++);
    if (c.isHighSurrogate() && i < text.size() && text.at(i).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i++));
    return c.unicode();
}

// Walks text[begin, end) glyph by glyph from the pen position `pen`: `place(glyph, pen)` for
// each, the pen moving on by the glyph's advance plus the font's kerning of each pair.
// Returns where the pen ends.
template <typename Place>
float Walk(GlyphAtlas& atlas, int font, const QString& text, int begin, int end, float pen,
           Place place) {
    char32_t previous = 0;
    for (int i = begin; i < end;) {
        const char32_t codePoint = CodePointAt(text, i);
        // There is no kerning before the first glyph of a run, because previous starts at 0.
        if (previous != 0)
            pen += atlas.Kerning(font, previous, codePoint);
        const GlyphAtlas::Glyph& glyph = atlas.GlyphFor(font, codePoint);
        place(glyph, pen);
        pen += glyph.Advance;
        previous = codePoint;
    }
    return pen;
}

float Measure(GlyphAtlas& atlas, int font, const QString& text, int begin, int end) {
    // A width is the pen's end from 0, so it includes the last glyph's full advance.
    return Walk(atlas, font, text, begin, end, 0, [](const GlyphAtlas::Glyph&, float) {});
}

// Greedy: words (runs between blanks) join a line while it stays within `limit`.
void WrapParagraph(GlyphAtlas& atlas, int font, const QString& text, int begin, int end,
                   float limit, std::vector<Line>& lines) {
    Line line{begin, begin, 0};
    int i = begin;
    while (i < end) {
        int wordEnd = i;
        while (wordEnd < end && text.at(wordEnd) != QLatin1Char(' '))
            ++wordEnd;
        // Measures from the line's start through this word, including the blanks in between, which
        // gives the width the line would have with the word added.
        const float width = Measure(atlas, font, text, line.Begin, wordEnd);
        // Only a line that already holds a word is closed. An empty line takes the word however
        // wide it is, so a word longer than the limit gets a line of its own, starting at i with
        // its leading blanks already skipped.
        if (line.End > line.Begin && width > limit) {
            lines.push_back(line);
            line = Line{i, i, 0};
        }
        line.End = wordEnd;
        // The line ends at the word's end, so the blanks after it never count in its width or its
        // centring.
        line.Width = Measure(atlas, font, text, line.Begin, line.End);
        i = wordEnd;
        while (i < end && text.at(i) == QLatin1Char(' '))
            ++i;
    }
    // The last line is pushed even when empty, so an empty paragraph between two "\n" still takes
    // a line's height.
    lines.push_back(line);
}

std::vector<Line> BreakLines(GlyphAtlas& atlas, int font, const TextData& data, float boxWidth) {
    const QString& text = data.Text;
    const float em = data.FontSize;
    // Wrapping is dropped when the font size or the box width is not positive, since the limit
    // would be meaningless.
    const bool wrap = data.WordWrap && em > 0 && boxWidth > 0;
    // This converts the limit to atlas pixels: boxWidth / FontSize ems, each EmPixels wide. For
    // example, a width of 10 at FontSize 2 allows 5 * EmPixels.
    const float limit = wrap ? boxWidth * GlyphAtlas::EmPixels / em : 0;
    std::vector<Line> lines;
    int begin = 0;
    // The `<=` makes text ending in "\n" yield a final empty line. For "a\n", the lines are [0,1)
    // and [2,2).
    while (begin <= text.size()) {
        int end = text.indexOf(QLatin1Char('\n'), begin);
        if (end < 0)
            end = int(text.size());
        if (wrap)
            WrapParagraph(atlas, font, text, begin, end, limit, lines);
        else
            lines.push_back(Line{begin, end, Measure(atlas, font, text, begin, end)});
        begin = end + 1;
    }
    return lines;
}

} // namespace

TextBlock LayOutText(GlyphAtlas& atlas, const TextData& data, float boxWidth,
                     std::vector<GlyphQuad>& glyphs) {
    TextBlock block;
    // An empty text gives an all-zero block and appends no glyphs.
    if (data.Text.isEmpty())
        return block;
    const int font = atlas.FontKey(data.FontFamily, data.Bold);
    const GlyphAtlas::FontMetrics& metrics = atlas.Metrics(font);
    const std::vector<Line> lines = BreakLines(atlas, font, data, boxWidth);
    for (const Line& line : lines)
        block.NaturalWidth = std::max(block.NaturalWidth, line.Width);
    // One line is metrics.Height tall, and each further line adds LineSpacing. The list is never
    // empty, because BreakLines runs at least once.
    block.NaturalHeight = float(lines.size() - 1) * metrics.LineSpacing + metrics.Height;

    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        // Each line is indented by half of its shortfall from the widest line.
        const float left = (block.NaturalWidth - line.Width) / 2;
        // Baselines are measured down from the top of the box: line n sits at n * LineSpacing +
        // Ascent.
        const float baseline = float(n) * metrics.LineSpacing + metrics.Ascent;
        Walk(atlas, font, data.Text, line.Begin, line.End, left,
             [&](const GlyphAtlas::Glyph& glyph, float penX) {
                 // A glyph without a cell, such as a blank, moves the pen but makes no quad, so
                 // text made only of blanks has GlyphCount 0.
                 if (glyph.Cell.isEmpty())
                     return;
                 glyphs.push_back(GlyphQuad{glyph.Rect.translated(penX, baseline), glyph.Cell});
                 ++block.GlyphCount;
             });
    }
    return block;
}

Affine TextBoxMapping(const ObjectData& text, const TextBlock& block) {
    // An empty natural box maps everything to the origin.
    Affine map = Affine::Scaling(0, 0, 0);
    if (block.NaturalWidth <= 0 || block.NaturalHeight <= 0)
        return map;
    float sx = text.Width / block.NaturalWidth;
    float sy = text.Height / block.NaturalHeight;
    // Fit uses the smaller absolute scale on both axes. For a 200 x 50 box at Width 4 and Height
    // 2, sx = 0.02 and sy = 0.04, so both become 0.02 and the text fills 4 x 1.
    if (text.Text.Wrap == WrapMode::Fit)
        sx = sy = std::min(std::abs(sx), std::abs(sy));
    map.M[0][0] = sx;
    map.M[1][1] = sy;
    map.M[2][2] = 1;
    // Shifting by half the scaled size centres the box on the origin. In the example above, x
    // spans -2..2 and y spans -0.5..0.5.
    map.M[0][3] = -block.NaturalWidth * sx / 2;
    map.M[1][3] = -block.NaturalHeight * sy / 2;
    // The z offset puts the glyphs on the face at -Depth/2.
    map.M[2][3] = -text.Depth / 2;
    return map;
}

} // namespace tk

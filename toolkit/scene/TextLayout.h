// TextLayout.h - lays a text out in glyph quads and maps its box onto the object's size.
#pragma once

#include "Affine.h"
#include "GlyphAtlas.h"
#include "ObjectData.h"

#include <vector>

namespace tk {

// One glyph of a laid-out text: its place in the text's natural box (atlas pixels, x right,
// y down from the top-left corner) and its cell in the atlas.
struct GlyphQuad {
    QRectF Rect;
    QRect Cell;
};

struct TextBlock {
    float NaturalWidth = 0;  // widest line
    float NaturalHeight = 0; // all lines
    int GlyphCount = 0;
};

// Appends the glyphs of `text` to `glyphs`, each following the one before by its advance and
// the font's kerning of the pair. Lines break at "\n"; with word wrap, also at the
// blanks that keep a line within the object's Width, measured with the font at FontSize
// object units per em (a single long word keeps its own line). Every line is centred.
TextBlock LayOutText(GlyphAtlas& atlas, const TextData& text, float boxWidth,
                     std::vector<GlyphQuad>& glyphs);

// Maps the natural box onto the object's frame: Stretch fills Width x Height exactly, Fit
// keeps the aspect and centres; the box is centred on the object's origin with the first
// line at local -y (up), lying on the face of the text's depth that looks to local -z.
Affine TextBoxMapping(const ObjectData& text, const TextBlock& block);

} // namespace tk

/*
 * Gives each galaxy a palette colour from its colour-by value and builds the legend rows that
 * explain the colours. ColourByValues picks one of two paths. Automatic ranks the distinct values
 * with CountValues and hands out Palette in that order. ByHand follows a ColourMap that
 * ParseColourMap reads from the option text. Both paths return one colour per input value, in
 * input order, and send unnamed or overflowing values to a shared "Other" row. Colour names for
 * parsing and for messages come from walking the GalaxyColour codes below Default.
 */
#include "ColourLegend.h"

#include "ImportError.h"
#include "InputFiles.h"
#include "SetWords.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>

namespace orvanta::import {

namespace {

// Neighbours in this order differ clearly on the dark scene; Gray comes last because it
// is the colour of "Other".
constexpr std::array<GalaxyColour, PaletteSize> Palette = {
    GalaxyColour::Red,        GalaxyColour::Blue,        GalaxyColour::Yellow,
    GalaxyColour::Green,      GalaxyColour::Orange,      GalaxyColour::Purple,
    GalaxyColour::White,      GalaxyColour::Pink,        GalaxyColour::GreenBlue,
    GalaxyColour::Brown,      GalaxyColour::YellowGreen, GalaxyColour::Salmon,
    GalaxyColour::BluePurple, GalaxyColour::RedOrange,   GalaxyColour::OrangeYellow,
    GalaxyColour::DarkBlue,   GalaxyColour::DarkGray,    GalaxyColour::Gray};

// One distinct value and the number of galaxies that carry it.
struct ValueCount {
    QString Value;
    int Count = 0;
};

// Distinct values, most common first; equally common ones in the order they first appear.
std::vector<ValueCount> CountValues(const std::vector<QString>& values) {
    std::vector<ValueCount> counts;
    // Maps a value to its slot in counts, so that each value is counted in a single pass.
    QHash<QString, size_t> index;
    for (const QString& value : values) {
        const auto it = index.constFind(value);
        if (it == index.constEnd()) {
            index.insert(value, counts.size());
            counts.push_back({value, 1});
        } else {
            ++counts[*it].Count;
        }
    }
    // stable_sort keeps the order of first appearance among equal counts, which a plain sort could
    // change.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const ValueCount& a, const ValueCount& b) { return a.Count > b.Count; });
    return counts;
}

QString RowText(const QString& value, int count, bool withCount) {
    // An empty value still gets a legend row, under a readable caption.
    const QString shown = value.isEmpty() ? QStringLiteral("(no value)") : value;
    return withCount ? QStringLiteral("%1 (%2)").arg(shown).arg(count) : shown;
}

QString OtherText(int values, int galaxies) {
    return QStringLiteral("Other: %1 more values (%2)").arg(values).arg(galaxies);
}

Colouring Automatic(const std::vector<QString>& values, bool withCounts) {
    const std::vector<ValueCount> counts = CountValues(values);
    // Example: with 20 distinct values, the 17 most common get the first 17 colours and the other
    // 3 share Gray. With exactly 18 values, the last one takes Gray as its own colour and no Other
    // row appears.
    const bool other = int(counts.size()) > PaletteSize;
    const size_t own = other ? PaletteSize - 1 : counts.size();
    QHash<QString, GalaxyColour> colourOf;
    Colouring result;
    for (size_t i = 0; i < own; ++i) {
        colourOf.insert(counts[i].Value, Palette[i]);
        result.Legend.push_back(
            {Palette[i], RowText(counts[i].Value, counts[i].Count, withCounts)});
    }
    if (other) {
        int galaxies = 0;
        for (size_t i = own; i < counts.size(); ++i)
            galaxies += counts[i].Count;
        result.Legend.push_back({Palette.back(), OtherText(int(counts.size() - own), galaxies)});
    }
    for (const QString& value : values)
        result.Colours.push_back(colourOf.value(value, Palette.back()));
    return result;
}

// The colour of "Other" under a hand-made map: Gray unless the map uses it.
GalaxyColour OtherColour(const ColourMap& map) {
    // Searches from the end of the palette, so Gray is preferred, then DarkGray, and so on. If the
    // map uses all 18 colours, the Other row shares Gray with a mapped value.
    for (auto it = Palette.rbegin(); it != Palette.rend(); ++it) {
        const bool used = std::any_of(map.begin(), map.end(),
                                      [&](const auto& entry) { return entry.second == *it; });
        if (!used)
            return *it;
    }
    return GalaxyColour::Gray;
}

Colouring ByHand(const std::vector<QString>& values, const ColourMap& map, bool withCounts) {
    const std::vector<ValueCount> counts = CountValues(values);
    QHash<QString, int> countOf;
    for (const ValueCount& c : counts)
        countOf.insert(c.Value, c.Count);
    Colouring result;
    QHash<QString, GalaxyColour> colourOf;
    for (const auto& [value, colour] : map) {
        // The first map entry for a value wins. A value that no galaxy has gets neither a colour
        // nor a row. The rows follow the map's order, not the counts.
        if (colourOf.contains(value) || !countOf.contains(value))
            continue;
        colourOf.insert(value, colour);
        result.Legend.push_back({colour, RowText(value, countOf.value(value), withCounts)});
    }
    const GalaxyColour other = OtherColour(map);
    int otherValues = 0, otherGalaxies = 0;
    for (const ValueCount& c : counts) {
        if (!colourOf.contains(c.Value)) {
            ++otherValues;
            otherGalaxies += c.Count;
        }
    }
    // The Other row appears only when the map leaves some present value unnamed.
    if (otherValues > 0)
        result.Legend.push_back({other, OtherText(otherValues, otherGalaxies)});
    for (const QString& value : values)
        result.Colours.push_back(colourOf.value(value, other));
    return result;
}

} // namespace

Colouring ColourByValues(const std::vector<QString>& values, const ColourMap& map,
                         bool withCounts) {
    return map.empty() ? Automatic(values, withCounts) : ByHand(values, map, withCounts);
}

std::optional<GalaxyColour> ColourFromOption(const QString& text) {
    // Tries every code below Default and compares the trimmed text without regard to letter case.
    for (int code = 0; code < int(GalaxyColour::Default); ++code) {
        if (text.trimmed().compare(ColourName(GalaxyColour(code)), Qt::CaseInsensitive) == 0)
            return GalaxyColour(code);
    }
    return std::nullopt;
}

QString ColourNameList() {
    QStringList names;
    for (int code = 0; code < int(GalaxyColour::Default); ++code)
        names << ColourName(GalaxyColour(code));
    return names.join(QStringLiteral(", "));
}

namespace {

// Items split at the commas outside double quotes, so that a value may hold a comma:
// "\"Milky Way (centre, 8.2 kpc)\"=White,Sa=Blue".
QStringList MapItems(const QString& text) {
    QStringList items;
    QString item;
    bool quoted = false;
    // The quote characters stay in the item; MapValue strips them later. An unbalanced quote keeps
    // the rest of the text as one item.
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char(',') && !quoted) {
            items << item;
            item.clear();
        } else {
            item += c;
        }
    }
    items << item;
    return items;
}

// The value of an item, without the quotes that keep its commas.
QString MapValue(const QString& text) {
    const QString value = text.trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

ColourMap ParseColourMap(const QString& text) {
    ColourMap map;
    for (const QString& item : MapItems(text)) {
        // Blank items, such as one left by a trailing comma, are skipped rather than refused.
        if (item.trimmed().isEmpty())
            continue;
        // Splitting at the last '=' lets the value itself hold an '=', as in "a=b=Red".
        const qsizetype equals = item.lastIndexOf(QLatin1Char('='));
        const std::optional<GalaxyColour> colour =
            equals < 0 ? std::nullopt : ColourFromOption(item.mid(equals + 1));
        if (!colour)
            throw ImportError(QStringLiteral("--colour-map: \"%1\" is not VALUE=COLOUR with one of "
                                             "the colours %2.")
                                  .arg(OneLineText(item.trimmed()), ColourNameList()));
        // Duplicate values are kept here; ByHand uses the first one.
        map.emplace_back(MapValue(item.left(equals)), *colour);
    }
    // Text made only of commas or blanks reaches this point and is refused.
    if (map.empty())
        throw ImportError(QStringLiteral("--colour-map names no colours; give it as "
                                         "\"E=Orange,S0=Yellow\"."));
    return map;
}

} // namespace orvanta::import

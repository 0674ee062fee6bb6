// SetFileParser.h - a set file's text to the set's header, legend and galaxy records.
//
// A set file is UTF-8 text with a fixed line layout: a 22-line header, an optional
// legend block and ten-line galaxy records. On a value line columns 1 to 29 are a
// caption for people; the value starts in column 30 (columns count UTF-16 code units
// of the decoded text). Parsing reads and checks; it computes no position.
#pragma once

#include "CatalogueError.h"
#include "GalaxyTypes.h"

#include <memory>
#include <optional>

namespace orvanta {

// Longest line a set, list or map description file may have, in bytes; longer lines
// are refused before they are stored.
inline constexpr qint64 MaxLineBytes = 65536;

struct ParseResult {
    // What was read: the whole set, or, after an error, everything read before the
    // value that failed (GalaxyCount stays 0 then). Null when the file could not be
    // opened, so nothing was read at all.
    std::unique_ptr<GalaxySet> Set;
    std::optional<CatalogueError> Error;
};

// Parses the set file at path. folder is the program's folder with its trailing
// separator (map files are named relative to it). A display system that the file does
// not name is carried over from previousDisplaySystem, the previous set's.
ParseResult ParseSetFile(const QString& path, const QString& folder,
                         SkySystem previousDisplaySystem);

} // namespace orvanta

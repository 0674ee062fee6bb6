// A set file with the map description and the picture it may name, read as the viewer
// reads a set. Input: set file, separator line, map description, separator line,
// picture. The set names its map "map"; the description may name "map.png".
#include "FuzzFiles.h"

#include "CatalogueError.h"
#include "SetFileReader.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orvanta::fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvanta;
    const QList<QByteArray> parts = fuzz::Parts(data, size, 3);
    const QString set = fuzz::Write(QStringLiteral("set.txt"), parts[0]);
    fuzz::Write(QStringLiteral("map.txt"), parts[1]);
    fuzz::Write(QStringLiteral("map.png"), parts[2]);
    auto galaxies = std::make_unique<GalaxySet>();
    try {
        ReadGalaxySet(set, fuzz::FolderPath(), *galaxies, NumberFormat{});
    } catch (const CatalogueError& error) {
        // A clear refusal is a fine answer to a broken file, as long as the line that says
        // where stays one line whatever names the file holds.
        for (QChar c : error.PlaceLine()) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                __builtin_trap();
        }
        return 0;
    }
    // What a read hands on must be within its limits and placeable.
    if (galaxies->GalaxyCount < 0 || galaxies->GalaxyCount > MaxGalaxies ||
        galaxies->LegendCount < 0 || galaxies->LegendCount > MaxLegendEntries)
        __builtin_trap();
    for (int i = 0; i < galaxies->GalaxyCount; ++i) {
        const Vec3d& p = galaxies->ScenePositions[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            __builtin_trap();
    }
    return 0;
}

#include "SetFileReader.h"

#include "MapImage.h"
#include "PositionPipeline.h"
#include "SceneFitting.h"

namespace orvanta {

void ReadGalaxySet(const QString& path, const QString& folder, GalaxySet& set,
                   const NumberFormat& format) {
    ParseResult parsed = ParseSetFile(path, folder, set.DisplaySystem);
    if (!parsed.Set)
        throw *parsed.Error; // not opened: the set stays as it was
    GalaxySet& next = *parsed.Set;
    // The whole set is replaced, also when a stage fails, so that nothing of the
    // previous set mixes with the new one. A failed read keeps what it read before the
    // failure and never a map.
    if (parsed.Error) {
        next.Map.MapPresent = false;
        set = std::move(next);
        throw *parsed.Error;
    }
    ComputePositions(next);
    FitScene(next, format);
    if (next.Map.MapPresent) {
        try {
            PrepareMapImage(next);
        } catch (const CatalogueError&) {
            set = std::move(next);
            throw;
        }
    }
    set = std::move(next);
}

} // namespace orvanta

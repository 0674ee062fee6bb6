/*
 * Scans the first count names for the text, case ignored, and returns the matching indices in set
 * order.
 */
#include "GalaxySearch.h"

#include <algorithm>

namespace orvanta {

std::vector<int> FindGalaxies(const GalaxySet& set, int count, QStringView text) {
    std::vector<int> found;
    if (text.isEmpty())
        return found;
    // Clamping keeps the loop between 0 and MaxGalaxies whatever count the caller passes.
    count = std::clamp(count, 0, MaxGalaxies);
    for (int i = 0; i < count; ++i) {
        if (set.Name[i].contains(text, Qt::CaseInsensitive))
            found.push_back(i);
    }
    return found;
}

} // namespace orvanta

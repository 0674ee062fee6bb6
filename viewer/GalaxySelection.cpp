/*
 * Remembers one selected galaxy by its index and its label's id, and forces that label visible.
 * StillBuilt checks the index against the current build and the stored id against the label now at
 * that index. After a rebuild the old selection is therefore dropped rather than touching another
 * galaxy's label. Clear sets the label back to what its policy says.
 */
#include "GalaxySelection.h"

namespace orvanta {

GalaxySelection::GalaxySelection(const BuiltScene& built, const GalaxySet& set,
                                 const ViewSwitches& switches)
    : built_(built), set_(set), switches_(switches) {}

void GalaxySelection::Select(int index) {
    Clear();
    if (index < 0 || index >= built_.GalaxyCount)
        return;
    index_ = index;
    // The id tells a later build with a different label at this index apart from this one.
    label_ = built_.GalaxyLabels[index].Id();
    KeepLabelShown();
}

// A label already released (a render since) is left alone: its galaxy is gone.
void GalaxySelection::Clear() {
    if (StillBuilt()) {
        // The label's visibility is worked out again from its policy and the label switch, not
        // remembered from before the selection.
        const ShowPolicy policy = set_.LabelPolicy[index_];
        const bool shown = policy == ShowPolicy::Always ||
                           (policy == ShowPolicy::FollowToggle && switches_.LabelsOn());
        tk::Object label = built_.GalaxyLabels[index_];
        label.SetVisible(shown);
    }
    index_ = -1;
    label_ = {};
}

void GalaxySelection::KeepLabelShown() {
    if (!StillBuilt()) {
        index_ = -1;
        label_ = {};
        return;
    }
    tk::Object label = built_.GalaxyLabels[index_];
    label.SetVisible(true);
}

tk::ObjectId GalaxySelection::Sphere() const {
    return StillBuilt() ? built_.GalaxySpheres[index_].Id() : tk::ObjectId();
}

bool GalaxySelection::StillBuilt() const {
    return index_ >= 0 && index_ < built_.GalaxyCount &&
           built_.GalaxyLabels[index_].Id() == label_ && built_.GalaxyLabels[index_].IsAlive();
}

} // namespace orvanta

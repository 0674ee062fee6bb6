// GalaxySelection.h - the galaxy the user picked in the view.
//
// A picked galaxy shows its label whatever the label switch and its own label setting say,
// until the selection is cleared; then the label shows as they say again. The selection is
// the window's own state: the panel state knows nothing of it, so the panel, the scripts
// and the scene dump behave exactly as without it.
#pragma once

#include "SceneBuilder.h"
#include "ViewSwitches.h"

#include <ObjectId.h>

namespace orvanta {

class GalaxySelection {
  public:
    // What the scene was built from and the switches that show or hide its labels.
    GalaxySelection(const BuiltScene& built, const GalaxySet& set, const ViewSwitches& switches);
    GalaxySelection(const GalaxySelection&) = delete;
    GalaxySelection& operator=(const GalaxySelection&) = delete;

    // Selects galaxy `index` of the built scene (another one is cleared first).
    void Select(int index);
    // Nothing selected; the label goes back to what its switch says.
    void Clear();
    // After a handler that may have hidden labels (the label switch): the selected label
    // shows again.
    void KeepLabelShown();

    bool HasSelection() const { return index_ >= 0; }
    int Index() const { return index_; }
    // The selected galaxy's sphere (null without a selection), for the view's highlight.
    tk::ObjectId Sphere() const;

  private:
    bool StillBuilt() const;

    const BuiltScene& built_;
    const GalaxySet& set_;
    const ViewSwitches& switches_;
    int index_ = -1;
    tk::ObjectId label_; // the label made visible, to tell a rebuilt scene from this one
};

} // namespace orvanta

// ViewSwitches.h - the panel's switches and size steps, working on what the scene builder
// made: drop lines, labels, the legend, the second grid and the map on and off, and the
// sizes of labels, spheres and drop lines one step up or down.
#pragma once

#include "FixedScene.h"
#include "PanelState.h"
#include "SceneBuilder.h"
#include "SizeTables.h"

namespace orvanta {

enum class SizedPart { Labels, Spheres, Lines };

class ViewSwitches {
  public:
    // set: the set the scene was built from (its line and label policies and its map).
    ViewSwitches(const BuiltScene& built, const GalaxySet& set, FixedScene& fixed,
                 PanelState& panel);
    ViewSwitches(const ViewSwitches&) = delete;
    ViewSwitches& operator=(const ViewSwitches&) = delete;

    // Every render starts with the legend shown, also one that fails to read.
    void ShowLegendAgain() { legendOn_ = true; }
    // A set just read brings its own size steps and line and label switches.
    void TakeFromSet();
    // Every size button shows its start caption again.
    void ResetSizeButtons();

    void ToggleLines();
    void ToggleLabels();
    void ToggleLegend();
    void ToggleSecondGrid();
    void ToggleMap();
    // One step up (delta +1) or down (-1).
    void StepSize(SizedPart part, int delta);

    bool LinesOn() const { return linesOn_; }
    bool LabelsOn() const { return labelsOn_; }
    bool LegendOn() const { return legendOn_; }
    // What an ON-OFF button of the panel switches is on now: the lines, labels or legend
    // switch, or the second grid or the map shown. Throws std::logic_error for any other
    // control.
    bool IsOn(Control onOffButton) const;
    // Whether the button can switch anything: the map switch only when the set has a map.
    bool CanSwitch(Control onOffButton) const;
    const SizeSteps& Steps() const { return steps_; }

  private:
    void ApplyLabelScale();
    void ApplySphereSize();
    void ApplyLineWidth();

    const BuiltScene& built_;
    const GalaxySet& set_;
    FixedScene& fixed_;
    PanelState& panel_;
    SizeSteps steps_;
    bool linesOn_ = false, labelsOn_ = false, legendOn_ = false;
};

} // namespace orvanta

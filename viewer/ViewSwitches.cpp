/*
 * Carries out the panel's switches and size steps on the objects the scene builder made. It keeps
 * the lines, labels and legend switches and the three size steps itself, next to the references it
 * was given. TakeFromSet loads steps and switches from the set, and the toggles flip visibility by
 * each object's show policy. StepSize moves one step, updates the captions and value label, and
 * applies that size to every galaxy.
 */
#include "ViewSwitches.h"

#include <stdexcept>
#include <string>

namespace orvanta {

namespace {

// The two buttons and the value label of one size row.
struct SizeRow {
    Control plus;
    Control minus;
    Control value;
};

// The table is indexed by SizedPart's value, so its rows must stay in the enumerators' order:
// Labels, Spheres, Lines.
const SizeRow& Row(SizedPart part) {
    static const SizeRow rows[] = {
        {Control::BnIncreaseLabelSize, Control::BnDecreaseLabelSize, Control::LbCurrentLabelSize},
        {Control::BnIncreaseGalaxySize, Control::BnDecreaseGalaxySize,
         Control::LbCurrentSphereSize},
        {Control::BnIncreaseLineWidth, Control::BnDecreaseLineWidth, Control::LbCurrentLineSize},
    };
    return rows[static_cast<int>(part)];
}

} // namespace

ViewSwitches::ViewSwitches(const BuiltScene& built, const GalaxySet& set, FixedScene& fixed,
                           PanelState& panel)
    : built_(built), set_(set), fixed_(fixed), panel_(panel) {}

void ViewSwitches::TakeFromSet() {
    steps_ = {set_.SphereStep, set_.LineStep, set_.LabelStep};
    linesOn_ = set_.LinesOn;
    labelsOn_ = set_.LabelsOn;
    // Only the value labels are updated; the scene's sizes are not applied again here.
    panel_.ShowValue(Control::LbCurrentLabelSize, steps_.Labels.Index());
    panel_.ShowValue(Control::LbCurrentSphereSize, steps_.Spheres.Index());
    panel_.ShowValue(Control::LbCurrentLineSize, steps_.Lines.Index());
}

void ViewSwitches::ResetSizeButtons() {
    // Each StepButton in the panel's control table gets its caption back, also one that StepSize
    // blanked at a range end.
    for (const ControlEntry& entry : PanelControls()) {
        if (entry.kind == ControlKind::StepButton)
            panel_.ResetText(entry.id);
    }
}

// Policy Always is never hidden and Never is never shown; FollowToggle follows the switch.
void ViewSwitches::ToggleLines() {
    // With lines on, spared is Always, so every line whose policy is not Always is hidden; with
    // lines off, spared is Never, so Always and FollowToggle lines are shown.
    const ShowPolicy spared = linesOn_ ? ShowPolicy::Always : ShowPolicy::Never;
    // GalaxyCount bounds the set's policy arrays and the built objects alike; both must hold at
    // least that many entries.
    for (int i = 0; i < built_.GalaxyCount; ++i) {
        if (set_.LinePolicy[i] != spared) {
            tk::Object line = built_.DropLines[i];
            line.SetVisible(!linesOn_);
        }
    }
    // The switch flips only after the loop, because the loop reads its old value.
    linesOn_ = !linesOn_;
}

void ViewSwitches::ToggleLabels() {
    // The same rule as ToggleLines, applied to the galaxy labels and LabelPolicy.
    const ShowPolicy spared = labelsOn_ ? ShowPolicy::Always : ShowPolicy::Never;
    for (int i = 0; i < built_.GalaxyCount; ++i) {
        if (set_.LabelPolicy[i] != spared) {
            tk::Object label = built_.GalaxyLabels[i];
            label.SetVisible(!labelsOn_);
        }
    }
    labelsOn_ = !labelsOn_;
}

void ViewSwitches::ToggleLegend() {
    const bool show = !legendOn_;
    // After a failed render there are no captions to switch.
    for (tk::Object caption : {built_.CaptionTitle, built_.CaptionGrid}) {
        if (!caption.IsNull())
            caption.SetVisible(show);
    }
    legendOn_ = show;
    // The legend is LegendCount pairs of sphere and text, and each of them gets the captions' new
    // visibility.
    for (int k = 0; k < built_.LegendCount; ++k) {
        for (tk::Object row : {built_.LegendSpheres[k], built_.LegendTexts[k]})
            row.SetVisible(show);
    }
}

void ViewSwitches::ToggleSecondGrid() {
    // The grid's own visibility is the switch state; no separate flag is kept, and IsOn reads the
    // same property back.
    fixed_.Grid3D2.SetVisible(!fixed_.Grid3D2.Visible());
}

void ViewSwitches::ToggleMap() {
    // Without a map the button does nothing, which matches what CanSwitch reports.
    if (set_.Map.MapPresent)
        fixed_.Plane1.SetVisible(!fixed_.Plane1.Visible());
}

bool ViewSwitches::IsOn(Control onOffButton) const {
    switch (onOffButton) {
    case Control::BtnLinesOnOff:
        return linesOn_;
    case Control::BtnLabelsOnOff:
        return labelsOn_;
    case Control::BtnLegendOnOff:
        return legendOn_;
    case Control::BnZGridOnOff:
        return fixed_.Grid3D2.Visible();
    case Control::BnBitmapOnOff:
        // Without a map this reads as off, whatever the plane's visibility.
        return set_.Map.MapPresent && fixed_.Plane1.Visible();
    default:
        throw std::logic_error(Entry(onOffButton).name + std::string(" is no ON-OFF button"));
    }
}

bool ViewSwitches::CanSwitch(Control onOffButton) const {
    if (Entry(onOffButton).kind != ControlKind::OnOffButton)
        throw std::logic_error(Entry(onOffButton).name + std::string(" is no ON-OFF button"));
    // The kind is checked first, so that a control which is not an ON-OFF button throws instead of
    // passing the map test.
    return onOffButton != Control::BnBitmapOnOff || set_.Map.MapPresent;
}

// At the end of the range nothing changes but the value label; reaching the end blanks the
// pressed button's caption, any other step restores both.
void ViewSwitches::StepSize(SizedPart part, int delta) {
    const SizeRow& row = Row(part);
    SizeStep& step = part == SizedPart::Labels    ? steps_.Labels
                     : part == SizedPart::Spheres ? steps_.Spheres
                                                  : steps_.Lines;
    // limit is the end the step moves towards: Largest going up, Smallest going down.
    const SizeStep limit(delta > 0 ? SizeStep::Largest : SizeStep::Smallest);
    if (step != limit) {
        // Only equality with limit is tested, so delta must be +1 or -1. For example, one step
        // below Largest with delta +1 the step reaches Largest and the plus caption is blanked; a
        // later minus step restores both captions.
        step = SizeStep(step.Index() + delta);
        if (step == limit) {
            panel_.SetText(delta > 0 ? row.plus : row.minus, QStringLiteral(" "));
        } else {
            panel_.ResetText(row.plus);
            panel_.ResetText(row.minus);
        }
        // Only the part that changed is applied to the scene again.
        switch (part) {
        case SizedPart::Labels:
            ApplyLabelScale();
            break;
        case SizedPart::Spheres:
            ApplySphereSize();
            break;
        case SizedPart::Lines:
            ApplyLineWidth();
            break;
        }
    }
    panel_.ShowValue(row.value, step.Index());
}

void ViewSwitches::ApplyLabelScale() {
    // All galaxy labels and both fixed 3D texts take one scale; each galaxy label is placed again
    // against its sphere after it is scaled.
    const float scale = LabelScaleForStep(steps_.Labels);
    for (int i = 0; i < built_.GalaxyCount; ++i) {
        tk::Object label = built_.GalaxyLabels[i];
        label.SetScale(scale);
        PlaceLabelZ(label, built_.GalaxySpheres[i]);
    }
    fixed_.Text3D1.SetScale(scale);
    fixed_.Text3D2.SetScale(scale);
}

void ViewSwitches::ApplySphereSize() {
    const float size = SphereSizeForStep(steps_.Spheres);
    for (int i = 0; i < built_.GalaxyCount; ++i) {
        tk::Object sphere = built_.GalaxySpheres[i];
        tk::Object label = built_.GalaxyLabels[i];
        sphere.SetSize(size, size, size);
        // The label is placed again because its position is taken from the resized sphere.
        PlaceLabelZ(label, sphere);
    }
}

void ViewSwitches::ApplyLineWidth() {
    const float width = LineWidthForStep(steps_.Lines);
    for (int i = 0; i < built_.GalaxyCount; ++i) {
        tk::Object line = built_.DropLines[i];
        // Width and height both take the step's width.
        line.SetWidth(width);
        line.SetHeight(width);
    }
}

} // namespace orvanta

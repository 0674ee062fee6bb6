// The switches and size steps of the panel: drop lines, labels, legend and second grid on
// and off, and the sizes of labels, spheres and drop lines one step up or down.
#include "GalaxyViewer.h"
#include "SizeTables.h"

namespace orvanta {

namespace {

constexpr int LargestStep = 16;

// The two buttons and the value label of one size row.
struct SizeRow {
    Control plus;
    Control minus;
    Control value;
};

} // namespace

// Policy Always is never hidden and Never is never shown; FollowToggle follows the switch.
void GalaxyViewer::BtnLinesOnOffClick() {
    const ShowPolicy spared = LinesOn ? ShowAlways : ShowNever;
    for (int i = 0; i < GalaxyCount; ++i) {
        if (Set->LinePolicy[i] != spared)
            DropLines[i].SetVisible(!LinesOn);
    }
    LinesOn = !LinesOn;
}

void GalaxyViewer::BtnLabelsOnOffClick() {
    const ShowPolicy spared = LabelsOn ? ShowAlways : ShowNever;
    for (int i = 0; i < GalaxyCount; ++i) {
        if (Set->LabelPolicy[i] != spared)
            GalaxyLabels[i].SetVisible(!LabelsOn);
    }
    LabelsOn = !LabelsOn;
}

void GalaxyViewer::BtnLegendOnOffClick() {
    const bool show = !LegendOn;
    // After a failed render there are no captions to switch.
    if (!CaptionTitle.IsNull())
        CaptionTitle.SetVisible(show);
    if (!CaptionGrid.IsNull())
        CaptionGrid.SetVisible(show);
    LegendOn = show;
    for (int k = 0; k < LegendCount; ++k) {
        LegendSpheres[k].SetVisible(show);
        LegendTexts[k].SetVisible(show);
    }
}

void GalaxyViewer::BnZGridOnOffClick() {
    Fixed.Grid3D2.SetVisible(!Fixed.Grid3D2.Visible());
}

void GalaxyViewer::BnIncreaseLabelSizeClick() {
    StepSize(SizedKind::Labels, +1);
}
void GalaxyViewer::BnDecreaseLabelSizeClick() {
    StepSize(SizedKind::Labels, -1);
}
void GalaxyViewer::BnIncreaseGalaxySizeClick() {
    StepSize(SizedKind::Spheres, +1);
}
void GalaxyViewer::BnDecreaseGalaxySizeClick() {
    StepSize(SizedKind::Spheres, -1);
}
void GalaxyViewer::BnIncreaseLineWidthClick() {
    StepSize(SizedKind::Lines, +1);
}
void GalaxyViewer::BnDecreaseLineWidthClick() {
    StepSize(SizedKind::Lines, -1);
}

// One step up (delta +1) or down (-1). At the end of the range nothing changes but the value
// label; reaching the end blanks the pressed button's caption, any other step restores both.
void GalaxyViewer::StepSize(SizedKind kind, int delta) {
    static const SizeRow rows[] = {
        {Control::BnIncreaseLabelSize, Control::BnDecreaseLabelSize, Control::LbCurrentLabelSize},
        {Control::BnIncreaseGalaxySize, Control::BnDecreaseGalaxySize,
         Control::LbCurrentSphereSize},
        {Control::BnIncreaseLineWidth, Control::BnDecreaseLineWidth, Control::LbCurrentLineSize},
    };
    const SizeRow& row = rows[static_cast<int>(kind)];
    SizeStep& step = kind == SizedKind::Labels    ? CurrentLabelStep
                     : kind == SizedKind::Spheres ? CurrentSphereStep
                                                  : CurrentLineStep;
    const int limit = delta > 0 ? LargestStep : 0;
    if (step != limit) {
        step = static_cast<SizeStep>(step + delta);
        if (step == limit) {
            Panel.SetText(delta > 0 ? row.plus : row.minus, QStringLiteral(" "));
        } else {
            Panel.ResetText(row.plus);
            Panel.ResetText(row.minus);
        }
        switch (kind) {
        case SizedKind::Labels:
            ApplyLabelScale();
            break;
        case SizedKind::Spheres:
            ApplySphereSize();
            break;
        case SizedKind::Lines:
            ApplyLineWidth();
            break;
        }
    }
    Panel.ShowValue(row.value, step);
}

void GalaxyViewer::ApplyLabelScale() {
    const float scale = LabelScaleForStep(CurrentLabelStep);
    for (int i = 0; i < GalaxyCount; ++i) {
        GalaxyLabels[i].SetScale(scale);
        PlaceLabelZ(GalaxyLabels[i], GalaxySpheres[i]);
    }
    Fixed.Text3D1.SetScale(scale);
    Fixed.Text3D2.SetScale(scale);
}

void GalaxyViewer::ApplySphereSize() {
    const float size = SphereSizeForStep(CurrentSphereStep);
    for (int i = 0; i < GalaxyCount; ++i) {
        GalaxySpheres[i].SetSize(size, size, size);
        PlaceLabelZ(GalaxyLabels[i], GalaxySpheres[i]);
    }
}

void GalaxyViewer::ApplyLineWidth() {
    const float width = LineWidthForStep(CurrentLineStep);
    for (int i = 0; i < GalaxyCount; ++i) {
        DropLines[i].SetWidth(width);
        DropLines[i].SetHeight(width);
    }
}

} // namespace orvanta

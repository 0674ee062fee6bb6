/*
 * Holds the panel's control table and group table as compile-time data and answers questions about
 * them. The small builders fill each ControlEntry field in declaration order and default the
 * fields a kind does not use. A static_assert runs TableIsSound at build time, so the invariants
 * the lookups rely on hold before the program runs: row index equals enumerator, names are unique,
 * boxes come before what stands on them, and value labels point at bars. The lookups then index by
 * Control and format the start texts and shown values.
 */
#include "PanelControls.h"

#include "GalaxyTypes.h"
#include "NumberText.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace orvanta {

namespace {

using C = Control;
using G = PanelGroup;
using K = ControlKind;

// The enumerator and its object name, written once.
#define CONTROL(id) Control::id, #id

// Sets the fields in ControlEntry order. Text is given; the entry is not centred, has an empty
// range, shows no bar, has precision 0 and the idle box colour. The other builders start from this
// and overwrite only their own fields.
constexpr ControlEntry Plain(Control id, const char* name, ControlKind kind, Parent parent,
                             Place place, const char* text) {
    return {id, name, kind, parent, place, text, false, {}, std::nullopt, 0, IdleColour};
}
// `centred` defaults to false. Group headings such as "Animations", "Speed" and "Rotate:" pass
// true.
constexpr ControlEntry Caption(Control id, const char* name, Parent parent, Place place,
                               const char* text, bool centred = false) {
    ControlEntry entry = Plain(id, name, K::Caption, parent, place, text);
    entry.centred = centred;
    return entry;
}
// A bar has no text; its range gives min, max and start. PanelState builds the bar's TrackBarState
// from this range.
constexpr ControlEntry Bar(Control id, const char* name, Parent parent, Place place,
                           BarRange range) {
    ControlEntry entry = Plain(id, name, K::TrackBar, parent, place, "");
    entry.range = range;
    return entry;
}
// Value labels are always centred. `shows` names the bar whose start value StartText prints, and
// `precision` is passed to FormatFixed by ValueText.
constexpr ControlEntry Value(Control id, const char* name, Parent parent, Place place, Control bar,
                             int precision) {
    ControlEntry entry = Plain(id, name, K::ValueLabel, parent, place, "");
    entry.centred = true;
    entry.shows = bar;
    entry.precision = precision;
    return entry;
}
// The default colour is IdleColour. In the table, only the first speed box passes ActiveColour.
constexpr ControlEntry Box(Control id, const char* name, Parent parent, Place place,
                           quint32 colour = IdleColour) {
    ControlEntry entry = Plain(id, name, K::IndicatorBox, parent, place, "");
    entry.colour = colour;
    return entry;
}

// Track bars: the camera distance, the rig's height and its three angles.
constexpr BarRange ZoomRange{-120, -10, -70};
// Fields are min, max, start: the grid height runs from -50 to 50 and starts at 15.
constexpr BarRange GridHeightRange{-50, 50, 15};
// The Y and Z angle bars cover 0 to 359 and start at 0.
constexpr BarRange AngleRange{0, 359, 0};
// Same span as AngleRange, but the X bar starts at 270.
constexpr BarRange XAngleRange{0, 359, 270};

// The seven speed boxes form two columns of 18-pixel rows at y = 17 + 18*row. Boxes 0 to 3 sit at
// x 0 with width 45; boxes 4 to 6 sit at x 50 with width 40. For example, i = 5 gives {50, 35, 40,
// 18}.
constexpr Place SpeedBox(int i) {
    return i < 4 ? Place{0, 17 + 18 * i, 45, 18} : Place{50, 17 + 18 * (i - 4), 40, 18};
}
// The place is relative to the box, and the button is 30 wide and centred in it. The x offset is
// (45 - 30) / 2 = 7 in the left column and (40 - 30) / 2 = 5 in the right. Buttons are 15 high at
// y 1, except button 3, which is 18 high at y 0.
constexpr Place SpeedButton(int i) {
    const int height = i == 3 ? 18 : 15;
    return {(SpeedBox(i).width - 30) / 2, (18 - height) / 2, 30, height};
}

// Rows must follow the Control enumerator order exactly, because Entry indexes this array by
// Control. For a control whose Parent names a box, its Place is measured inside that box rather
// than inside the group.
constexpr ControlEntry Table[] = {
    Plain(CONTROL(CBxGalaxySet), K::List, G::Layout1, {5, 10, 365, 22}, ""),
    Plain(CONTROL(BtnRender), K::Button, G::Layout1, {5, 33, 50, 51}, "Render"),
    Caption(CONTROL(LbCameraZ), G::Layout1, {58, 41, 85, 17}, "Zoom In/Out"),
    Bar(CONTROL(TBPositionZ), G::Layout1, {140, 41, 114, 19}, ZoomRange),
    Value(CONTROL(LbCameraZValue), G::Layout1, {255, 41, 50, 17}, C::TBPositionZ, 5),
    Caption(CONTROL(LbRaiseLowerZGrid), G::Layout1, {58, 63, 125, 17}, "Raise / Lower Grid"),
    Bar(CONTROL(TBRaiseLowerGridAlongZ), G::Layout1, {166, 63, 88, 19}, GridHeightRange),
    Value(CONTROL(LbRaiseLowerGridAlongZ), G::Layout1, {255, 65, 50, 17}, C::TBRaiseLowerGridAlongZ,
          4),
    // Each "+" box with its "-" box beside it; the pair shows as two adjacent boxes.
    Box(CONTROL(ColBx_AnimateZoomPLUS), G::Layout1, {308, 40, 37, 19}),
    Plain(CONTROL(BnAnimateZoom), K::Button, {G::Layout1, C::ColBx_AnimateZoomPLUS}, {5, 2, 27, 15},
          "+"),
    Box(CONTROL(ColBx_AnimateZoomMINUS), G::Layout1, {345, 40, 37, 19}),
    Plain(CONTROL(BnAnimateZoomMINUS), K::Button, {G::Layout1, C::ColBx_AnimateZoomMINUS},
          {5, 2, 27, 15}, "-"),
    Box(CONTROL(ColBx_AnimateZGridPLUS), G::Layout1, {308, 65, 37, 19}),
    Plain(CONTROL(BnAnimateZGrid), K::Button, {G::Layout1, C::ColBx_AnimateZGridPLUS},
          {5, 2, 27, 15}, "+"),
    Box(CONTROL(ColBx_AnimateZGridMINUS), G::Layout1, {345, 65, 37, 19}),
    Plain(CONTROL(BnAnimateZGridMINUS), K::Button, {G::Layout1, C::ColBx_AnimateZGridMINUS},
          {5, 2, 27, 15}, "-"),

    Caption(CONTROL(LbXYAnimations), G::Layout2, {0, 0, 200, 20}, "Animations", true),
    Box(CONTROL(ColBxYAnimation), G::Layout2, {0, 22, 100, 62}),
    Plain(CONTROL(BnStartAnimation), K::StartButton, {G::Layout2, C::ColBxYAnimation},
          {5, 9, 90, 17}, "Start Y"),
    Plain(CONTROL(BnEndAnimation), K::Button, {G::Layout2, C::ColBxYAnimation}, {5, 36, 90, 17},
          "End Y"),
    Box(CONTROL(ColBxXAnimation), G::Layout2, {100, 22, 100, 60}),
    Plain(CONTROL(BnStartXAnimation), K::StartButton, {G::Layout2, C::ColBxXAnimation},
          {5, 9, 90, 17}, "Start X"),
    Plain(CONTROL(BnEndXAnimation), K::Button, {G::Layout2, C::ColBxXAnimation}, {5, 36, 90, 17},
          "End X"),
    Caption(CONTROL(lb_speed), G::Layout3, {0, 0, 90, 17}, "Speed", true),
    Box(CONTROL(ColBx_AnimationSpeed1), G::Layout3, SpeedBox(0), ActiveColour),
    Plain(CONTROL(BnAnimationSpeed1), K::Button, {G::Layout3, C::ColBx_AnimationSpeed1},
          SpeedButton(0), "1"),
    Box(CONTROL(ColBx_AnimationSpeed2), G::Layout3, SpeedBox(1)),
    Plain(CONTROL(BnAnimationSpeed2), K::Button, {G::Layout3, C::ColBx_AnimationSpeed2},
          SpeedButton(1), "0.4"),
    Box(CONTROL(ColBx_AnimationSpeed3), G::Layout3, SpeedBox(2)),
    Plain(CONTROL(BnAnimationSpeed3), K::Button, {G::Layout3, C::ColBx_AnimationSpeed3},
          SpeedButton(2), "0.2"),
    Box(CONTROL(ColBx_AnimationSpeed4), G::Layout3, SpeedBox(3)),
    Plain(CONTROL(BnAnimationSpeed4), K::Button, {G::Layout3, C::ColBx_AnimationSpeed4},
          SpeedButton(3), "0.1"),
    Box(CONTROL(ColBx_AnimationSpeed5), G::Layout3, SpeedBox(4)),
    Plain(CONTROL(BnAnimationSpeed5), K::Button, {G::Layout3, C::ColBx_AnimationSpeed5},
          SpeedButton(4), ".05"),
    Box(CONTROL(ColBx_AnimationSpeed6), G::Layout3, SpeedBox(5)),
    Plain(CONTROL(BnAnimationSpeed6), K::Button, {G::Layout3, C::ColBx_AnimationSpeed6},
          SpeedButton(5), ".02"),
    Box(CONTROL(ColBx_AnimationSpeed7), G::Layout3, SpeedBox(6)),
    Plain(CONTROL(BnAnimationSpeed7), K::Button, {G::Layout3, C::ColBx_AnimationSpeed7},
          SpeedButton(6), ".01"),

    // The bars and value labels sit on their row's caption; they are placed in the group so
    // that nothing is clipped by the narrow caption.
    Caption(CONTROL(LbRotateAbout), G::Layout4, {0, 0, 241, 17}, "Rotate:", true),
    Caption(CONTROL(LbRotateAboutX), G::Layout4, {5, 21, 50, 16}, "about X"),
    Bar(CONTROL(TBRotX), G::Layout4, {55, 20, 130, 19}, XAngleRange),
    Value(CONTROL(LbXRotValue), G::Layout4, {190, 23, 45, 17}, C::TBRotX, 5),
    Caption(CONTROL(LbRotateAboutY), G::Layout4, {5, 44, 50, 16}, "about Y"),
    Bar(CONTROL(TBRotY), G::Layout4, {55, 46, 130, 19}, AngleRange),
    Value(CONTROL(LbYRotValue), G::Layout4, {190, 46, 45, 17}, C::TBRotY, 5),
    Caption(CONTROL(LbRotateAboutZ), G::Layout4, {5, 68, 50, 16}, "about Z"),
    Bar(CONTROL(TBRotZ), G::Layout4, {55, 67, 130, 19}, AngleRange),
    Value(CONTROL(LbZRotValue), G::Layout4, {190, 70, 45, 17}, C::TBRotZ, 5),

    Caption(CONTROL(LbLabels), G::Layout5, {0, 2, 65, 16}, "Labels"),
    Plain(CONTROL(BtnLabelsOnOff), K::OnOffButton, G::Layout5, {60, 2, 60, 15}, "ON-OFF"),
    Plain(CONTROL(BnIncreaseLabelSize), K::StepButton, G::Layout5, {125, 2, 25, 15}, "+"),
    Plain(CONTROL(BnDecreaseLabelSize), K::StepButton, G::Layout5, {151, 2, 25, 15}, "-"),
    Plain(CONTROL(LbCurrentLabelSize), K::StepLabel, G::Layout5, {181, 2, 25, 17}, ""),
    Caption(CONTROL(LbLines), G::Layout5, {0, 18, 65, 16}, "Lines"),
    Plain(CONTROL(BtnLinesOnOff), K::OnOffButton, G::Layout5, {60, 18, 60, 15}, "ON-OFF"),
    Plain(CONTROL(BnIncreaseLineWidth), K::StepButton, G::Layout5, {125, 18, 25, 15}, "+"),
    Plain(CONTROL(BnDecreaseLineWidth), K::StepButton, G::Layout5, {151, 18, 25, 15}, "-"),
    Plain(CONTROL(LbCurrentLineSize), K::StepLabel, G::Layout5, {181, 18, 25, 17}, ""),
    Caption(CONTROL(LbSpheres), G::Layout5, {0, 36, 65, 16}, "Spheres"),
    Plain(CONTROL(BnIncreaseGalaxySize), K::StepButton, G::Layout5, {125, 36, 25, 15}, "+"),
    Plain(CONTROL(BnDecreaseGalaxySize), K::StepButton, G::Layout5, {151, 36, 25, 15}, "-"),
    Plain(CONTROL(LbCurrentSphereSize), K::StepLabel, G::Layout5, {181, 36, 25, 17}, ""),
    Caption(CONTROL(LbLegend), G::Layout5, {0, 52, 65, 16}, "Legend"),
    Plain(CONTROL(BtnLegendOnOff), K::OnOffButton, G::Layout5, {60, 52, 60, 15}, "ON-OFF"),
    Caption(CONTROL(Lbz0Grid), G::Layout5, {0, 69, 65, 16}, "2nd Grid"),
    Plain(CONTROL(BnZGridOnOff), K::OnOffButton, G::Layout5, {60, 69, 60, 15}, "ON-OFF"),

    Caption(CONTROL(LbBitmap), G::Layout6, {0, 69, 65, 16}, "Bitmap"),
    Plain(CONTROL(BnBitmapOnOff), K::OnOffButton, G::Layout6, {60, 70, 60, 15}, "ON-OFF"),
    Plain(CONTROL(BnAbout), K::Button, G::Layout6, {69, 4, 50, 50}, "About"),
};

#undef CONTROL

// Rows follow PanelGroup order, and Entry indexes by it. Only Layout3 has an `inside` group, so
// only its x, y and height matter. The flow groups give a width and leave height 0.
constexpr GroupEntry Groups[] = {
    {G::Layout1, "Layout1", {}, 0, 0, 385, 0},           // set list, Render, zoom, grid height
    {G::Layout2, "Layout2", {}, 0, 0, 297, 0},           // Y and X rotations
    {G::Layout3, "Layout3", G::Layout2, 200, 0, 90, 90}, // the seven speeds
    {G::Layout4, "Layout4", {}, 0, 0, 241, 0},           // the rotation bars
    {G::Layout5, "Layout5", {}, 0, 0, 210, 0},           // switches and size steps
    {G::Layout6, "Layout6", {}, 0, 0, 130, 0},           // map switch and About
};

// Compares two C strings for equality in a constant expression, since std::strcmp cannot be
// evaluated at compile time. The loop stops at the first difference or at the end of `a`, and the
// strings match only if both ended together.
constexpr bool SameName(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The table is indexed by Control, so every row must stand at its enumerator; names are
// looked up at run time, so they must be unique; a box must exist before what stands on it
// and lie in the same group; a value label must show a bar.
constexpr bool TableIsSound() {
    // A missing or extra row shows up here as a count mismatch.
    if (std::size(Table) != std::size_t(ControlCount))
        return false;
    for (int i = 0; i < ControlCount; ++i) {
        const ControlEntry& entry = Table[i];
        // Catches a row inserted out of enumerator order, which would make Entry return the wrong
        // control.
        if (int(entry.id) != i)
            return false;
        // Compares each name against every earlier row, so any duplicate pair is found once the
        // later of the two is reached.
        for (int j = 0; j < i; ++j) {
            if (SameName(Table[j].name, entry.name))
                return false;
        }
        if (const auto box = entry.parent.box) {
            const ControlEntry& boxEntry = Table[int(*box)];
            // The box must have a lower index than the control standing on it, must be an
            // IndicatorBox, and must lie in the same group.
            if (int(*box) >= i || boxEntry.kind != K::IndicatorBox ||
                boxEntry.parent.group != entry.parent.group)
                return false;
        }
        // A row has a `shows` bar exactly when it is a ValueLabel; a label without one, or any
        // other kind with one, fails.
        if ((entry.kind == K::ValueLabel) != entry.shows.has_value())
            return false;
        if (entry.shows && Table[int(*entry.shows)].kind != K::TrackBar)
            return false;
    }
    if (std::size(Groups) != std::size_t(PanelGroupCount))
        return false;
    // Checks that each group row stands at its enumerator, like the control check above.
    for (int g = 0; g < PanelGroupCount; ++g) {
        if (int(Groups[g].id) != g)
            return false;
    }
    return true;
}
// Any table edit that breaks one of these rules stops the build instead of misbehaving at run
// time.
static_assert(TableIsSound());

} // namespace

// The span refers to the static table itself, so it stays valid for the whole run.
std::span<const ControlEntry> PanelControls() {
    return Table;
}

std::span<const GroupEntry> PanelGroups() {
    return Groups;
}

// Indexes without a check. The size check in TableIsSound guarantees every enumerator has a row.
const ControlEntry& Entry(Control control) {
    return Table[int(control)];
}

const GroupEntry& Entry(PanelGroup group) {
    return Groups[int(group)];
}

QString Name(Control control) {
    return QString::fromLatin1(Entry(control).name);
}

// Scans linearly with an exact, case-sensitive comparison. Names are unique, so at most one row
// matches. An unknown or misspelt name yields nullopt.
std::optional<Control> ControlByName(QStringView name) {
    for (const ControlEntry& entry : Table) {
        if (name == QLatin1String(entry.name))
            return entry.id;
    }
    return std::nullopt;
}

// Four of the kinds are pressable; lists, bars, captions, labels and boxes are not.
bool IsButton(ControlKind kind) {
    return kind == K::Button || kind == K::OnOffButton || kind == K::StepButton ||
           kind == K::StartButton;
}

// These are the kinds whose text PanelState stores and lets the logic change. Captions and plain
// buttons keep their table text, so they are excluded.
bool HasLiveText(ControlKind kind) {
    return kind == K::ValueLabel || kind == K::StepLabel || kind == K::StepButton ||
           kind == K::StartButton;
}

// Before the first render a value label shows its bar's start value as a plain number, and
// a size label the neutral step.
QString StartText(Control control) {
    const ControlEntry& entry = Entry(control);
    switch (entry.kind) {
    case K::ValueLabel:
        // Prints the bar's raw start with QString::number, without FormatFixed. For example,
        // LbXRotValue shows "270" until the first ShowValue call.
        return QString::number(Entry(*entry.shows).range.start);
    case K::StepLabel:
        // The neutral step goes through ValueText, so it appears in the same form as later steps.
        return ValueText(control, NeutralSizeStep.Index());
    default:
        // Start and step buttons begin with their table caption, for example "Start Y".
        return QString::fromLatin1(entry.text);
    }
}

// Formats by the label's kind, and only label kinds are accepted.
QString ValueText(Control label, double value) {
    const ControlEntry& entry = Entry(label);
    if (entry.kind == K::StepLabel)
        return QString::number(SizeStep(int(value)).Shown());
    if (entry.kind != K::ValueLabel)
        throw std::logic_error(entry.name + std::string(" shows no value"));
    return FormatFixed(value, entry.precision, 2);
}

} // namespace orvanta

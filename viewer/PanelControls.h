// PanelControls.h - every control of the main window's panel, declared once: its object
// name, kind, place, start text, track-bar range and start value, and indicator-box colour.
//
// The window builds its widgets from this table and finds them by `Control`, the panel state
// keeps its texts, colours and bar values by `Control`, and the scene dump and the tests
// iterate the table. A misspelt control is a compile error; a name read at run time (a
// script's "click NAME") goes through ControlByName.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace orvanta {

// In the order the window creates the widgets (the tab order is PanelWidgets').
enum class Control {
    // The set list, Render, zoom and grid height with their animation boxes.
    CBxGalaxySet,
    BtnRender,
    LbCameraZ,
    TBPositionZ,
    LbCameraZValue,
    LbRaiseLowerZGrid,
    TBRaiseLowerGridAlongZ,
    LbRaiseLowerGridAlongZ,
    ColBx_AnimateZoomPLUS,
    BnAnimateZoom,
    ColBx_AnimateZoomMINUS,
    BnAnimateZoomMINUS,
    ColBx_AnimateZGridPLUS,
    BnAnimateZGrid,
    ColBx_AnimateZGridMINUS,
    BnAnimateZGridMINUS,
    // The Y and X rotations and the seven speeds.
    LbXYAnimations,
    ColBxYAnimation,
    BnStartAnimation,
    BnEndAnimation,
    ColBxXAnimation,
    BnStartXAnimation,
    BnEndXAnimation,
    lb_speed,
    ColBx_AnimationSpeed1,
    BnAnimationSpeed1,
    ColBx_AnimationSpeed2,
    BnAnimationSpeed2,
    ColBx_AnimationSpeed3,
    BnAnimationSpeed3,
    ColBx_AnimationSpeed4,
    BnAnimationSpeed4,
    ColBx_AnimationSpeed5,
    BnAnimationSpeed5,
    ColBx_AnimationSpeed6,
    BnAnimationSpeed6,
    ColBx_AnimationSpeed7,
    BnAnimationSpeed7,
    // The three rotation bars.
    LbRotateAbout,
    LbRotateAboutX,
    TBRotX,
    LbXRotValue,
    LbRotateAboutY,
    TBRotY,
    LbYRotValue,
    LbRotateAboutZ,
    TBRotZ,
    LbZRotValue,
    // Switches and size steps.
    LbLabels,
    BtnLabelsOnOff,
    BnIncreaseLabelSize,
    BnDecreaseLabelSize,
    LbCurrentLabelSize,
    LbLines,
    BtnLinesOnOff,
    BnIncreaseLineWidth,
    BnDecreaseLineWidth,
    LbCurrentLineSize,
    LbSpheres,
    BnIncreaseGalaxySize,
    BnDecreaseGalaxySize,
    LbCurrentSphereSize,
    LbLegend,
    BtnLegendOnOff,
    Lbz0Grid,
    BnZGridOnOff,
    // The map switch and About.
    LbBitmap,
    BnBitmapOnOff,
    BnAbout,
};
inline constexpr int ControlCount = int(Control::BnAbout) + 1;

enum class ControlKind {
    List,         // the set list
    Button,       // a push button whose caption never changes
    OnOffButton,  // a switch, captioned "ON-OFF"
    StepButton,   // "+" or "-" of a size row; blank at the end of the range
    StartButton,  // start, pause and resume of a rotation; says what the next press does
    TrackBar,     // a value between Min and Max
    Caption,      // a fixed text
    ValueLabel,   // a number the logic writes, with two decimals
    StepLabel,    // a size step as the set file writes it, -8 to 8
    IndicatorBox, // a coloured box the logic recolours; buttons may stand on it
};

// The groups the panel's flow layout places side by side; Layout3 stands inside Layout2.
enum class PanelGroup { Layout1, Layout2, Layout3, Layout4, Layout5, Layout6 };
inline constexpr int PanelGroupCount = int(PanelGroup::Layout6) + 1;

struct GroupEntry {
    PanelGroup id;
    const char* name;
    std::optional<PanelGroup> inside; // none: a group of the flow layout, one row high
    int x, y, width, height;          // within `inside`; a flow group only uses its width
};

struct Place {
    int x, y, width, height; // pixels within the parent
};

struct BarRange {
    float min, max, start;
};

// Where a control stands: directly in a group, or on an indicator box.
struct Parent {
    constexpr Parent(PanelGroup g) : group(g) {}
    constexpr Parent(PanelGroup g, Control onBox) : group(g), box(onBox) {}
    PanelGroup group;
    std::optional<Control> box;
};

// Colours (ARGB) of the indicator boxes.
inline constexpr quint32 IdleColour = 0xFFD3D3D3;   // light grey
inline constexpr quint32 ActiveColour = 0xFFADD8E6; // light blue

struct ControlEntry {
    Control id;
    const char* name;
    ControlKind kind;
    Parent parent;
    Place place;
    const char* text = "";        // start text of captions and buttons
    bool centred = false;         // captions and value labels
    BarRange range{};             // track bars
    std::optional<Control> shows; // value labels: the bar whose start value they show first
    int precision = 0;            // value labels: significant digits
    quint32 colour = IdleColour;  // indicator boxes: start colour
};

// The table in Control order, and the groups in the order the window creates them.
std::span<const ControlEntry> PanelControls();
std::span<const GroupEntry> PanelGroups();
const ControlEntry& Entry(Control control);
const GroupEntry& Entry(PanelGroup group);
QString Name(Control control);

// The control with this object name (exact spelling), if there is one.
std::optional<Control> ControlByName(QStringView name);

bool IsButton(ControlKind kind);
// Texts the logic rewrites: the window mirrors them and the scene dump lists them.
bool HasLiveText(ControlKind kind);
QString StartText(Control control);
// How a value label shows a value: ValueLabel with two decimals, StepLabel the size step
// (0 to 16) as -8 to 8.
QString ValueText(Control label, double value);

} // namespace orvanta

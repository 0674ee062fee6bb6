// PanelState.h - what the control panel shows, as data: the values of its track bars, the
// texts of its labels and buttons and the colours of its indicator boxes.
//
// The window logic reads and writes the panel only through this state, so the scene can be
// built without any widget (the scene dump does this); the main window mirrors the state
// into its widgets after every handler and feeds the user's input back into it.
#pragma once

#include <QString>

#include <functional>
#include <map>

namespace orvanta {

// A track bar's value. Setting it runs the change handler when the value changes, also when
// the program sets it, but not when it is set to the value it already has. Values are held
// within Min..Max and stored in single precision, as the widget stores them.
class TrackBarState {
  public:
    TrackBarState(float min, float max, float value) : min_(min), max_(max), value_(value) {}

    float Value() const { return value_; }
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetValue(double value);
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  private:
    float min_, max_, value_;
    std::function<void()> onChange_;
};

struct PanelState {
    TrackBarState TBRotX{0, 359, 270};
    TrackBarState TBRotY{0, 359, 0};
    TrackBarState TBRotZ{0, 359, 0};
    TrackBarState TBPositionZ{-120, -10, -70};
    TrackBarState TBRaiseLowerGridAlongZ{-50, 50, 15};

    // Texts of the labels and buttons the logic rewrites, by component name, with the
    // texts of the window's layout as their start values.
    std::map<QString, QString> Texts = {
        {QStringLiteral("LbCameraZValue"), QStringLiteral("-70")},
        {QStringLiteral("LbRaiseLowerGridAlongZ"), QStringLiteral("15")},
        {QStringLiteral("LbXRotValue"), QStringLiteral("270")},
        {QStringLiteral("LbYRotValue"), QStringLiteral("0")},
        {QStringLiteral("LbZRotValue"), QStringLiteral("0")},
        {QStringLiteral("LbCurrentLabelSize"), QStringLiteral("0")},
        {QStringLiteral("LbCurrentSphereSize"), QStringLiteral("0")},
        {QStringLiteral("LbCurrentLineSize"), QStringLiteral("0")},
        {QStringLiteral("BnIncreaseGalaxySize"), QStringLiteral("+")},
        {QStringLiteral("BnDecreaseGalaxySize"), QStringLiteral("-")},
        {QStringLiteral("BnIncreaseLineWidth"), QStringLiteral("+")},
        {QStringLiteral("BnDecreaseLineWidth"), QStringLiteral("-")},
        {QStringLiteral("BnIncreaseLabelSize"), QStringLiteral("+")},
        {QStringLiteral("BnDecreaseLabelSize"), QStringLiteral("-")},
        {QStringLiteral("BnStartAnimation"), QStringLiteral("Start Y")},
        {QStringLiteral("BnStartXAnimation"), QStringLiteral("Start X")},
    };

    // Colours (ARGB) of the indicator boxes the logic recolours.
    static constexpr quint32 IdleColour = 0xFFD3D3D3;   // light grey
    static constexpr quint32 ActiveColour = 0xFFADD8E6; // light blue
    std::map<QString, quint32> BoxColours = {
        {QStringLiteral("ColBxYAnimation"), IdleColour},
        {QStringLiteral("ColBxXAnimation"), IdleColour},
        {QStringLiteral("ColBx_AnimateZoomPLUS"), IdleColour},
        {QStringLiteral("ColBx_AnimateZoomMINUS"), IdleColour},
        {QStringLiteral("ColBx_AnimateZGridPLUS"), IdleColour},
        {QStringLiteral("ColBx_AnimateZGridMINUS"), IdleColour},
        {QStringLiteral("ColBx_AnimationSpeed1"), ActiveColour},
        {QStringLiteral("ColBx_AnimationSpeed2"), IdleColour},
        {QStringLiteral("ColBx_AnimationSpeed3"), IdleColour},
        {QStringLiteral("ColBx_AnimationSpeed4"), IdleColour},
        {QStringLiteral("ColBx_AnimationSpeed5"), IdleColour},
        {QStringLiteral("ColBx_AnimationSpeed6"), IdleColour},
        {QStringLiteral("ColBx_AnimationSpeed7"), IdleColour},
    };

    const QString& Text(const QString& name) const { return Texts.at(name); }
    // Only the names above exist: the window shows exactly these.
    void SetText(const QString& name, const QString& text) { Texts.at(name) = text; }
};

} // namespace orvanta

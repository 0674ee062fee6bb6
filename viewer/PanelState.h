// PanelState.h - what the control panel shows, as data: the values of its track bars, the
// texts the logic rewrites and the colours of its indicator boxes, each kept by Control.
//
// The window logic reads and writes the panel only through this state, so the scene can be
// built without any widget (the scene dump does this); the main window mirrors the state
// into its widgets after every handler and feeds the user's input back into it. Asking for
// a value a control does not have (the text of a track bar) throws std::logic_error.
#pragma once

#include "PanelControls.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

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

class PanelState {
  public:
    // Every control at its start value from the panel table.
    PanelState();
    PanelState(const PanelState&) = delete;
    PanelState& operator=(const PanelState&) = delete;

    const QString& Text(Control control) const;
    void SetText(Control control, const QString& text);
    // Back to the text the control starts with.
    void ResetText(Control control);
    // A value label's text for a value, formatted as that label shows values.
    void ShowValue(Control label, double value);

    quint32 BoxColour(Control box) const;
    void SetBoxColour(Control box, quint32 argb);

    const TrackBarState& Bar(Control bar) const;
    TrackBarState& Bar(Control bar);

  private:
    static void Expect(Control control, bool fits, const char* what);

    std::array<QString, ControlCount> texts_;
    std::array<quint32, ControlCount> colours_{};
    std::array<std::optional<TrackBarState>, ControlCount> bars_;
};

} // namespace orvanta

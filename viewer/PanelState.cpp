/*
 * Implements the panel's data as plain state: track bars that clamp their value and report
 * changes, plus per-Control arrays of live texts, box colours and bars filled from the panel
 * table. Every accessor first checks that the control's kind has the value asked for, and throws
 * std::logic_error naming the control otherwise.
 */
#include "PanelState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace orvanta {

void TrackBarState::SetValue(double value) {
    // A NaN value is ignored entirely, so it neither stores anything nor calls the handler.
    if (std::isnan(value))
        return;
    // Clamped before it is narrowed: a double beyond float's range has no float value.
    const float held = static_cast<float>(std::clamp(value, double(min_), double(max_)));
    // The comparison uses the clamped value. With a range of 0 to 359, setting 400 stores 359;
    // setting 400 again changes nothing and does not call the handler.
    if (held == value_)
        return;
    value_ = held;
    if (onChange_)
        onChange_();
}

// Slots of other kinds keep an empty string, a zero colour and no bar.
PanelState::PanelState() {
    for (const ControlEntry& entry : PanelControls()) {
        const int i = int(entry.id);
        if (HasLiveText(entry.kind))
            texts_[i] = StartText(entry.id);
        if (entry.kind == ControlKind::IndicatorBox)
            colours_[i] = entry.colour;
        if (entry.kind == ControlKind::TrackBar)
            bars_[i].emplace(entry.range.min, entry.range.max, entry.range.start);
    }
}

// Builds messages such as "TBRotX has no colour".
void PanelState::Expect(Control control, bool fits, const char* what) {
    if (!fits)
        throw std::logic_error(Entry(control).name + std::string(" has no ") + what);
}

const QString& PanelState::Text(Control control) const {
    Expect(control, HasLiveText(Entry(control).kind), "text the logic writes");
    return texts_[int(control)];
}

void PanelState::SetText(Control control, const QString& text) {
    Expect(control, HasLiveText(Entry(control).kind), "text the logic writes");
    texts_[int(control)] = text;
}

// Works only for live-text controls, since SetText checks the kind.
void PanelState::ResetText(Control control) {
    SetText(control, StartText(control));
}

// For a non-label kind, ValueText throws before SetText gets to check.
void PanelState::ShowValue(Control label, double value) {
    SetText(label, ValueText(label, value));
}

quint32 PanelState::BoxColour(Control box) const {
    Expect(box, Entry(box).kind == ControlKind::IndicatorBox, "colour");
    return colours_[int(box)];
}

void PanelState::SetBoxColour(Control box, quint32 argb) {
    Expect(box, Entry(box).kind == ControlKind::IndicatorBox, "colour");
    colours_[int(box)] = argb;
}

const TrackBarState& PanelState::Bar(Control bar) const {
    // Checks for a stored bar, which the constructor creates for exactly the TrackBar rows.
    Expect(bar, bars_[int(bar)].has_value(), "track bar value");
    return *bars_[int(bar)];
}

TrackBarState& PanelState::Bar(Control bar) {
    Expect(bar, bars_[int(bar)].has_value(), "track bar value");
    return *bars_[int(bar)];
}

} // namespace orvanta

// PanelWidgets.h - the panel's widgets, built from the panel table and kept by Control.
//
// Builds every control of the table in its group or on its indicator box, with its object
// name, place and start text, and shows a PanelState in them. It connects nothing: the
// main window decides what each control does.
#pragma once

#include "PanelControls.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tk {
class ColorBox;
class TrackBar;
} // namespace tk

namespace orvanta {

class PanelState;
class ViewSwitches;

class PanelWidgets {
  public:
    // Builds the groups and their controls into `panel`, which gets the flow layout.
    void Build(QWidget* panel);

    QWidget* Widget(Control control) const { return widgets_[int(control)]; }
    QWidget* GroupWidget(PanelGroup group) const { return groups_[int(group)]; }
    // The widget as its kind's class; asking for another class throws std::logic_error.
    QComboBox* List(Control control) const;
    QPushButton* Button(Control control) const;
    QLabel* Label(Control control) const;
    tk::TrackBar* Bar(Control control) const;
    tk::ColorBox* Box(Control control) const;

    // Shows the state's texts, box colours and bar values (a bar is set only when its value
    // differs, so the widget's change handler sees no change of its own).
    void Show(const PanelState& state) const;
    // Shows each ON-OFF button checked while what it switches is on, and disabled while it
    // has nothing to switch (the map switch for a set without a map). Captions stay.
    void ShowSwitches(const ViewSwitches& switches) const;

  private:
    QWidget* Group(PanelGroup id, QWidget* panel);
    void SetTabOrder() const;
    QWidget* MakeWidget(const ControlEntry& entry, QWidget* parent) const;
    template <typename W> W* As(Control control) const;

    std::array<QWidget*, ControlCount> widgets_{};
    std::array<QWidget*, PanelGroupCount> groups_{};
};

} // namespace orvanta

#include "PanelWidgets.h"

#include "PanelState.h"
#include "ViewSwitches.h"

#include <ColorBox.h>
#include <FlowLayout.h>
#include <TrackBar.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>
#include <string>

namespace orvanta {

namespace {

constexpr int PanelRowHeight = 90;

// Tab goes through the panel as it reads: group by group from the left, and within a group
// row by row (each bar of the first group before its animation buttons). The speeds go
// from the fastest to the slowest. Widgets would otherwise follow the order they were made
// in, which is the table's.
constexpr Control TabOrder[] = {
    Control::CBxGalaxySet,
    Control::BtnRender,
    Control::TBPositionZ,
    Control::BnAnimateZoom,
    Control::BnAnimateZoomMINUS,
    Control::TBRaiseLowerGridAlongZ,
    Control::BnAnimateZGrid,
    Control::BnAnimateZGridMINUS,
    Control::BnStartAnimation,
    Control::BnEndAnimation,
    Control::BnStartXAnimation,
    Control::BnEndXAnimation,
    Control::BnAnimationSpeed1,
    Control::BnAnimationSpeed2,
    Control::BnAnimationSpeed3,
    Control::BnAnimationSpeed4,
    Control::BnAnimationSpeed5,
    Control::BnAnimationSpeed6,
    Control::BnAnimationSpeed7,
    Control::TBRotX,
    Control::TBRotY,
    Control::TBRotZ,
    Control::BtnLabelsOnOff,
    Control::BnIncreaseLabelSize,
    Control::BnDecreaseLabelSize,
    Control::BtnLinesOnOff,
    Control::BnIncreaseLineWidth,
    Control::BnDecreaseLineWidth,
    Control::BnIncreaseGalaxySize,
    Control::BnDecreaseGalaxySize,
    Control::BtnLegendOnOff,
    Control::BnZGridOnOff,
    Control::BnBitmapOnOff,
    Control::BnAbout,
};

// An ON-OFF button is checked while what it switches is on, and then drawn in the light
// blue that the indicator boxes use for "active": the style's own checked look is a faint
// shade at this size.
void MakeSwitch(QPushButton* button) {
    button->setCheckable(true);
    button->setStyleSheet(
        QStringLiteral("QPushButton:checked { background-color: #ADD8E6; border: 1px solid #6E9FB0;"
                       " border-radius: 2px; }"
                       "QPushButton:checked:focus { border: 2px solid #2F6F8F; }"));
}

QRect ToRect(const Place& place) {
    return QRect(place.x, place.y, place.width, place.height);
}

} // namespace

// A group is made when its first control is, so every widget is created in table order.
void PanelWidgets::Build(QWidget* panel) {
    auto* flow = new tk::FlowLayout(panel);
    flow->setObjectName(QStringLiteral("FlowLayout1"));
    for (const ControlEntry& entry : PanelControls()) {
        QWidget* parent =
            entry.parent.box ? Widget(*entry.parent.box) : Group(entry.parent.group, panel);
        widgets_[int(entry.id)] = MakeWidget(entry, parent);
    }
    SetTabOrder();
}

void PanelWidgets::SetTabOrder() const {
    for (std::size_t i = 1; i < std::size(TabOrder); ++i)
        QWidget::setTabOrder(Widget(TabOrder[i - 1]), Widget(TabOrder[i]));
}

QWidget* PanelWidgets::Group(PanelGroup id, QWidget* panel) {
    QWidget*& group = groups_[int(id)];
    if (group)
        return group;
    const GroupEntry& entry = Entry(id);
    if (entry.inside) {
        group = new QWidget(Group(*entry.inside, panel));
        group->setGeometry(entry.x, entry.y, entry.width, entry.height);
    } else {
        group = new QWidget(panel);
        group->setFixedSize(entry.width, PanelRowHeight);
        panel->layout()->addWidget(group);
    }
    group->setObjectName(QString::fromLatin1(entry.name));
    return group;
}

QWidget* PanelWidgets::MakeWidget(const ControlEntry& entry, QWidget* parent) const {
    QWidget* widget = nullptr;
    switch (entry.kind) {
    case ControlKind::List:
        widget = new QComboBox(parent);
        break;
    case ControlKind::Button:
    case ControlKind::OnOffButton:
    case ControlKind::StepButton:
    case ControlKind::StartButton: {
        auto* button = new QPushButton(StartText(entry.id), parent);
        // Reached with Tab and pressed with Space; a mouse click leaves the focus where it
        // was, so keys meant for a bar or the view keep going there.
        button->setFocusPolicy(Qt::TabFocus);
        if (entry.kind == ControlKind::OnOffButton)
            MakeSwitch(button);
        widget = button;
        break;
    }
    case ControlKind::TrackBar: {
        auto* bar = new tk::TrackBar(parent);
        bar->SetRange(entry.range.min, entry.range.max);
        bar->SetValue(entry.range.start);
        widget = bar;
        break;
    }
    case ControlKind::Caption:
    case ControlKind::ValueLabel:
    case ControlKind::StepLabel: {
        auto* label = new QLabel(StartText(entry.id), parent);
        if (entry.centred)
            label->setAlignment(Qt::AlignCenter);
        widget = label;
        break;
    }
    case ControlKind::IndicatorBox:
        widget = new tk::ColorBox(parent, entry.colour);
        break;
    }
    widget->setObjectName(QString::fromLatin1(entry.name));
    widget->setGeometry(ToRect(entry.place));
    return widget;
}

template <typename W> W* PanelWidgets::As(Control control) const {
    if (auto* widget = qobject_cast<W*>(Widget(control)))
        return widget;
    throw std::logic_error(Entry(control).name + std::string(" is no ") +
                           W::staticMetaObject.className());
}

QComboBox* PanelWidgets::List(Control control) const {
    return As<QComboBox>(control);
}
QPushButton* PanelWidgets::Button(Control control) const {
    return As<QPushButton>(control);
}
QLabel* PanelWidgets::Label(Control control) const {
    return As<QLabel>(control);
}
tk::TrackBar* PanelWidgets::Bar(Control control) const {
    return As<tk::TrackBar>(control);
}
tk::ColorBox* PanelWidgets::Box(Control control) const {
    return As<tk::ColorBox>(control);
}

void PanelWidgets::Show(const PanelState& state) const {
    for (const ControlEntry& entry : PanelControls()) {
        if (HasLiveText(entry.kind)) {
            if (entry.kind == ControlKind::ValueLabel || entry.kind == ControlKind::StepLabel)
                Label(entry.id)->setText(state.Text(entry.id));
            else
                Button(entry.id)->setText(state.Text(entry.id));
        } else if (entry.kind == ControlKind::IndicatorBox) {
            Box(entry.id)->SetColor(state.BoxColour(entry.id));
        } else if (entry.kind == ControlKind::TrackBar) {
            tk::TrackBar* bar = Bar(entry.id);
            if (bar->Value() != state.Bar(entry.id).Value())
                bar->SetValue(state.Bar(entry.id).Value());
        }
    }
}

// A checkable button flips its own check when clicked, also when its handler changed
// nothing; this puts it back to what the switch says after every handler.
void PanelWidgets::ShowSwitches(const ViewSwitches& switches) const {
    for (const ControlEntry& entry : PanelControls()) {
        if (entry.kind != ControlKind::OnOffButton)
            continue;
        QPushButton* button = Button(entry.id);
        button->setEnabled(switches.CanSwitch(entry.id));
        button->setChecked(switches.IsOn(entry.id));
    }
}

} // namespace orvanta

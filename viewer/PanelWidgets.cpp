#include "PanelWidgets.h"

#include "PanelState.h"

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
        button->setFocusPolicy(Qt::NoFocus);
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

} // namespace orvanta

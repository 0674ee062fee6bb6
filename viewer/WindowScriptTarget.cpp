/*
 * Runs script actions on the TForm1 main window. Clicks use the form's own forward, bars their
 * TrackBar widgets, select the set combo box and wait the form's animator. Refusal checks, before
 * any action runs, that each selected entry exists and that the animator is on the manual clock.
 */
#include "WindowScriptTarget.h"

#include "Orvanta.h"

#include <Animator.h>
#include <TrackBar.h>

#include <QComboBox>

#include <algorithm>
#include <stdexcept>

namespace orvanta {

// List entries are matched without the blanks around them, as the script's words are.
int WindowScriptTarget::EntryIndex(const QString& entry) const {
    const QComboBox* list = form_.CBxGalaxySet;
    for (int i = 0; i < list->count(); ++i) {
        // When several entries trim to the same text, the first one wins.
        if (list->itemText(i).trimmed() == entry)
            return i;
    }
    return -1;
}

QString WindowScriptTarget::Refusal(const ViewAction& action) const {
    if (action.kind == ActionKind::Select && EntryIndex(action.entry) < 0)
        return QStringLiteral("the set list has no entry \"%1\"").arg(action.entry);
    if (action.kind == ActionKind::Wait && form_.Animator()->Clock() != tk::AnimationClock::Manual)
        return QStringLiteral("wait needs the animations' manual clock");
    return {};
}

void WindowScriptTarget::Click(Control button) {
    form_.Click(button);
}

// Clamped in double first: a script's value may lie beyond float's range.
void WindowScriptTarget::Set(Control bar, double value) {
    tk::TrackBar* widget = form_.Widgets().Bar(bar);
    widget->SetValue(float(std::clamp(value, double(widget->Min()), double(widget->Max()))));
}

void WindowScriptTarget::Select(const QString& entry) {
    const int index = EntryIndex(entry);
    // Refusal checked the list before the first action ran; this repeats the check when the action
    // actually runs.
    if (index < 0)
        throw std::logic_error("the set list has no such entry");
    form_.CBxGalaxySet->setCurrentIndex(index);
}

void WindowScriptTarget::Wait(double seconds) {
    form_.Animator()->Advance(seconds);
}

} // namespace orvanta

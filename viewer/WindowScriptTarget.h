// WindowScriptTarget.h - a script acting on the main window, through the same calls its
// widgets make.
#pragma once

#include "ViewScriptRunner.h"

namespace orvanta {

class TForm1;

// A click runs the same forward as the button's clicked signal (without the error guard,
// so that a failure reaches the script's caller); a bar's widget takes the value as a drag
// sets it, so that its change handler runs only when the value changes; select picks the
// set list entry; wait advances the window's animator, which must be on the manual clock.
class WindowScriptTarget : public ViewScriptTarget {
  public:
    explicit WindowScriptTarget(TForm1& form) : form_(form) {}

    // Refuses a select of an entry the list does not hold, and wait while the animator runs
    // on the timer.
    QString Refusal(const ViewAction& action) const override;
    void Click(Control button) override;
    void Set(Control bar, double value) override;
    void Select(const QString& entry) override;
    void Wait(double seconds) override;

  private:
    int EntryIndex(const QString& entry) const;

    TForm1& form_;
};

} // namespace orvanta

// ViewScriptRunner.h - runs a parsed script on what it acts on: the main window, or the
// window logic alone as the scene dump builds it.
#pragma once

#include "ViewScript.h"

namespace orvanta {

// What a script acts on. Each call does what the user's own input does; errors of the
// handlers are thrown to the caller, not reported, so that the caller decides whether a
// failed action ends the program.
class ViewScriptTarget {
  public:
    virtual ~ViewScriptTarget() = default;
    // Why this target cannot run the action, or an empty text when it can. Asked for every
    // action before the first one runs.
    virtual QString Refusal(const ViewAction& action) const = 0;
    virtual void Click(Control button) = 0;
    virtual void Set(Control bar, double value) = 0;
    virtual void Select(const QString& entry) = 0;
    virtual void Wait(double seconds) = 0;
};

// Asks the target about every action, then runs them in order. Throws ViewScriptError for
// the first action the target refuses, before anything has run, and for an action whose
// handler fails, when the actions before it have run and the failed handler has done what
// it did before it failed (as after a click that shows an error).
void RunViewScript(const ViewScript& script, ViewScriptTarget& target);

} // namespace orvanta

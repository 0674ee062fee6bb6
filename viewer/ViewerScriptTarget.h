// ViewerScriptTarget.h - a script acting on the window logic alone, as the scene dump runs
// it: no widgets, no set list and no About window.
#pragma once

#include "ViewScriptRunner.h"

#include <functional>

namespace orvanta {

class GalaxyViewer;

// A click runs the button's handler, Render reading the viewer's selected set file again;
// a bar takes its value through the panel state, which runs its change handler when the
// value changes. `select` and the About button belong to the window and are refused.
class ViewerScriptTarget : public ViewScriptTarget {
  public:
    // advanceClock moves the animations' clock on by the given seconds, ticking them (the
    // caller's animator on its manual clock).
    ViewerScriptTarget(GalaxyViewer& viewer, std::function<void(double seconds)> advanceClock);

    QString Refusal(const ViewAction& action) const override;
    void Click(Control button) override;
    void Set(Control bar, double value) override;
    void Select(const QString& entry) override;
    void Wait(double seconds) override;

  private:
    GalaxyViewer& viewer_;
    std::function<void(double)> advanceClock_;
};

} // namespace orvanta

/*
 * Runs script actions on the GalaxyViewer window logic without widgets. Render goes to its own
 * handler, other clicks go through the viewer's Click, bars through MoveTrackBar, and waits
 * through the supplied clock function. Select and the About button are refused in the first pass,
 * so Select is not reached here.
 */
#include "ViewerScriptTarget.h"

#include "GalaxyViewer.h"

#include <stdexcept>
#include <string>

namespace orvanta {

ViewerScriptTarget::ViewerScriptTarget(GalaxyViewer& viewer,
                                       std::function<void(double)> advanceClock)
    : viewer_(viewer), advanceClock_(std::move(advanceClock)) {}

QString ViewerScriptTarget::Refusal(const ViewAction& action) const {
    if (action.kind == ActionKind::Select)
        return QStringLiteral("select works in the viewer only (the scene dump has no set list)");
    if (action.kind == ActionKind::Click && action.control == Control::BnAbout)
        return QStringLiteral("BnAbout works in the viewer only (it shows the About window)");
    return {};
}

void ViewerScriptTarget::Click(Control button) {
    if (button == Control::BtnRender) {
        viewer_.BtnRenderClick();
        return;
    }
    // Click returns false for a button the viewer has no handler for; that becomes a logic_error,
    // which the runner turns into a ViewScriptError.
    if (!viewer_.Click(button))
        throw std::logic_error(Entry(button).name + std::string(" is not a button of the scene"));
}

void ViewerScriptTarget::Set(Control bar, double value) {
    viewer_.MoveTrackBar(bar, value);
}

void ViewerScriptTarget::Select(const QString&) {
    throw std::logic_error("select works in the viewer only");
}

void ViewerScriptTarget::Wait(double seconds) {
    advanceClock_(seconds);
}

} // namespace orvanta

/*
 * Runs a parsed script in two passes: every action is first put to the target's Refusal, then each
 * is dispatched by its kind to the matching target call. A refusal, or any std::exception a
 * handler throws, becomes a ViewScriptError that quotes the action and where it stands.
 */
#include "ViewScriptRunner.h"

namespace orvanta {

namespace {

[[noreturn]] void Fail(const ViewAction& action, const QString& problem) {
    throw ViewScriptError(ActionMessage(action.where, action.text, problem));
}

void Run(const ViewAction& action, ViewScriptTarget& target) {
    switch (action.kind) {
    case ActionKind::Click:
        target.Click(action.control);
        break;
    case ActionKind::Set:
        target.Set(action.control, action.number);
        break;
    case ActionKind::Select:
        target.Select(action.entry);
        break;
    case ActionKind::Wait:
        target.Wait(action.number);
        break;
    }
}

} // namespace

void RunViewScript(const ViewScript& script, ViewScriptTarget& target) {
    for (const ViewAction& action : script) {
        const QString refusal = target.Refusal(action);
        if (!refusal.isEmpty())
            Fail(action, refusal);
    }
    // Reached only when no action was refused; a failing action stops the ones after it, while
    // those before it stay done.
    for (const ViewAction& action : script) {
        try {
            Run(action, target);
        } catch (const std::exception& error) {
            Fail(action, QString::fromUtf8(error.what()));
        }
    }
}

} // namespace orvanta

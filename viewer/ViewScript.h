// ViewScript.h - the action language that drives the panel from the command line, so that
// any state the panel reaches by hand can be reached again the same way every time:
//
//   click NAME        a click on the panel button of that object name (BtnRender, ...);
//                     a disabled button ignores it, as it ignores the mouse
//   set NAME VALUE    a track bar (TBRotY, ...) set to VALUE as a drag would: clamped to
//                     its range, its change handler run only when the value changes
//   select ENTRY      picks the set list's entry with that text (Render still loads it)
//   wait SECONDS      moves the animations' manual clock on by SECONDS
//
// Actions come as texts with actions separated by ";" (the --do option, which may be given
// several times) and as files with one action a line, where "#" starts a comment (--script).
// Blanks around words do not count, and empty actions and lines are skipped. The whole
// script is parsed before any action runs, so that a mistake anywhere stops the program
// before it has changed or written anything.
#pragma once

#include "PanelControls.h"

#include <QString>

#include <span>
#include <stdexcept>
#include <vector>

namespace orvanta {

enum class ActionKind { Click, Set, Select, Wait };

struct ViewAction {
    ActionKind kind = ActionKind::Wait;
    Control control = Control::BtnRender; // click: a button; set: a track bar
    double number = 0;                    // set: the value; wait: the seconds (finite)
    QString entry;                        // select: the entry's text, blanks around it removed
    QString text;                         // the action as written, for messages
                                          // (control characters as escapes)
    QString where;                        // "--do 2, action 3" or "FILE:LINE"
};
using ViewScript = std::vector<ViewAction>;

// The longest single wait: a day, far beyond the slowest animation's run (5000 s there and
// 5000 s back), and short enough that the ticks of a wait cannot run for ever.
inline constexpr double MaxWaitSeconds = 86400;

// A mistake in a script, or an action that could not run: the message names where the
// action stands and quotes it, for example
//   --do 2, action 3: "set TBRotY abc": "abc" is not a number
class ViewScriptError : public std::runtime_error {
  public:
    explicit ViewScriptError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

// One piece of a script, in the order of the command line: a --do text or a --script file.
struct ScriptSource {
    enum class Kind { Do, File };
    Kind kind;
    QString text; // the actions, or the file's path
    static ScriptSource Do(const QString& actions) { return {Kind::Do, actions}; }
    static ScriptSource File(const QString& path) { return {Kind::File, path}; }
};

// Takes the --do and --script options (as "--do X" or "--do=X") out of a program's
// arguments, in the order given, and returns them as sources; the other arguments stay in
// `arguments` for the program's own parser. Their values are taken as the next argument
// whatever it looks like (an action list has blanks, a script may be called "-x").
// Throws ViewScriptError when the last argument is --do or --script without a value.
std::vector<ScriptSource> TakeScriptSources(QStringList& arguments);

// Reads every source in order into one script, numbering the --do texts from 1 and naming
// files as given. Throws ViewScriptError for the first unknown action, name or value, and
// for a file that cannot be read.
ViewScript ParseViewScript(std::span<const ScriptSource> sources);

// The message about an action: where it stands, the action quoted, and the problem.
QString ActionMessage(const QString& where, const QString& text, const QString& problem);

// The action language in a few lines with an example of each, for the programs' --help.
QString ViewScriptHelp();

} // namespace orvanta

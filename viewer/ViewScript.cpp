#include "ViewScript.h"

#include "CatalogueError.h"
#include "InputFiles.h"
#include "NumberText.h"
#include "TextLineReader.h"

#include <QRegularExpression>

namespace orvanta {

namespace {

// A script line is a handful of words; anything longer is not a script.
constexpr qint64 MaxScriptLineBytes = 64 * 1024;

// A problem with one action; ParseAction's caller adds where it stands.
struct Mistake {
    QString problem;
};

// Control characters as escapes, so that a message quoting the action or its words stays
// one line.
QString Shown(const QString& text) {
    return DisplayPath(text);
}

QStringList Words(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

Control NamedControl(const QString& name) {
    if (const std::optional<Control> control = ControlByName(name))
        return *control;
    throw Mistake{QStringLiteral("no panel control is called \"%1\"").arg(name)};
}

double Number(const QString& text) {
    if (const std::optional<double> value = ParseNumber(text))
        return *value;
    throw Mistake{QStringLiteral("\"%1\" is not a number").arg(text)};
}

ViewAction Click(const QStringList& words) {
    if (words.size() != 2)
        throw Mistake{QStringLiteral("click takes one button name, as in \"click BtnRender\"")};
    const Control control = NamedControl(words[1]);
    const ControlKind kind = Entry(control).kind;
    if (kind == ControlKind::TrackBar)
        throw Mistake{
            QStringLiteral("%1 is a track bar; move it with \"set %1 VALUE\"").arg(words[1])};
    if (kind == ControlKind::List)
        throw Mistake{QStringLiteral("%1 is the set list; pick an entry with \"select ENTRY\"")
                          .arg(words[1])};
    if (!IsButton(kind))
        throw Mistake{QStringLiteral("%1 is not a button").arg(words[1])};
    ViewAction action;
    action.kind = ActionKind::Click;
    action.control = control;
    return action;
}

ViewAction Set(const QStringList& words) {
    if (words.size() != 3)
        throw Mistake{
            QStringLiteral("set takes a track bar name and a value, as in \"set TBRotY 45\"")};
    const Control control = NamedControl(words[1]);
    if (IsButton(Entry(control).kind))
        throw Mistake{QStringLiteral("%1 is a button; use \"click %1\"").arg(words[1])};
    if (Entry(control).kind != ControlKind::TrackBar)
        throw Mistake{QStringLiteral("%1 is not a track bar").arg(words[1])};
    ViewAction action;
    action.kind = ActionKind::Set;
    action.control = control;
    action.number = Number(words[2]);
    return action;
}

// The entry is the rest of the action after its first word: list entries may hold blanks
// of their own.
ViewAction Select(const QString& text, const QStringList& words) {
    const QString entry = text.mid(words[0].size()).trimmed();
    if (entry.isEmpty())
        throw Mistake{
            QStringLiteral("select takes a set list entry, as in \"select Local Group\"")};
    ViewAction action;
    action.kind = ActionKind::Select;
    action.entry = entry;
    return action;
}

ViewAction Wait(const QStringList& words) {
    if (words.size() != 2)
        throw Mistake{QStringLiteral("wait takes a number of seconds, as in \"wait 2.5\"")};
    const double seconds = Number(words[1]);
    if (!(seconds >= 0 && seconds <= MaxWaitSeconds))
        throw Mistake{QStringLiteral("a wait is 0 to %1 seconds").arg(MaxWaitSeconds)};
    ViewAction action;
    action.kind = ActionKind::Wait;
    action.number = seconds;
    return action;
}

// `text` is one action with the blanks around it removed, and not empty.
ViewAction ParseAction(const QString& text, const QString& where) {
    try {
        const QStringList words = Words(text);
        ViewAction action;
        if (words[0] == QLatin1String("click"))
            action = Click(words);
        else if (words[0] == QLatin1String("set"))
            action = Set(words);
        else if (words[0] == QLatin1String("select"))
            action = Select(text, words);
        else if (words[0] == QLatin1String("wait"))
            action = Wait(words);
        else
            throw Mistake{QStringLiteral("unknown action \"%1\"; the actions are click, set, "
                                         "select and wait")
                              .arg(words[0])};
        action.text = Shown(text);
        action.where = where;
        return action;
    } catch (const Mistake& mistake) {
        throw ViewScriptError(ActionMessage(where, Shown(text), Shown(mistake.problem)));
    }
}

void ParseDo(const QString& actions, int number, ViewScript& script) {
    const QStringList pieces = actions.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString text = pieces[i].trimmed();
        if (!text.isEmpty())
            script.push_back(
                ParseAction(text, QStringLiteral("--do %1, action %2").arg(number).arg(i + 1)));
    }
}

void ParseFile(const QString& path, ViewScript& script) {
    try {
        TextLineReader reader(path, MaxScriptLineBytes);
        while (!reader.AtEnd()) {
            QString line = reader.ReadLine();
            if (const qsizetype comment = line.indexOf(QLatin1Char('#')); comment >= 0)
                line.truncate(comment);
            const QString text = line.trimmed();
            if (!text.isEmpty())
                script.push_back(ParseAction(
                    text, QStringLiteral("%1:%2").arg(DisplayPath(path)).arg(reader.LinesRead())));
        }
    } catch (const CatalogueError& error) {
        throw ViewScriptError(error.message());
    }
}

} // namespace

QString ActionMessage(const QString& where, const QString& text, const QString& problem) {
    return QStringLiteral("%1: \"%2\": %3").arg(where, text, problem);
}

ViewScript ParseViewScript(std::span<const ScriptSource> sources) {
    ViewScript script;
    int doNumber = 0;
    for (const ScriptSource& source : sources) {
        if (source.kind == ScriptSource::Kind::Do)
            ParseDo(source.text, ++doNumber, script);
        else
            ParseFile(source.text, script);
    }
    return script;
}

QString ViewScriptHelp() {
    return QStringLiteral(
        "Actions (separated by \";\" in --do, one a line in a --script file, where \"#\" starts\n"
        "a comment):\n"
        "  click NAME       a click on the panel button NAME      click BnStartAnimation\n"
        "  set NAME VALUE   a track bar set to VALUE (clamped)     set TBRotY 45\n"
        "  select ENTRY     picks a set list entry (viewer only)   select Local Group\n"
        "  wait SECONDS     the animations run for SECONDS         wait 2.5\n");
}

} // namespace orvanta

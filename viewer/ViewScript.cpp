/*
 * Turns the --do and --script command-line arguments into a list of view actions (click, set,
 * select and wait), and builds the help text for them. TakeScriptSources takes the script options
 * out of the arguments in order, and ParseViewScript then parses each source in that same order.
 * --do text is split on ';', and a file is split into lines with '#' comments. Each action is
 * checked against the panel control table. A failed check throws a Mistake, which ParseAction
 * rethrows as ViewScriptError naming the action's place, such as "--do 2, action 3" or
 * "view.txt:5". ViewScriptHelp lists buttons and track bars from that same table.
 */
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
    // The pattern is static, so it is compiled once. SkipEmptyParts drops the blanks at the ends,
    // so " set  X 3 " gives three words.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

Control NamedControl(const QString& name) {
    if (const std::optional<Control> control = ControlByName(name))
        return *control;
    // The unknown name is quoted as given; ParseAction escapes the whole problem text later.
    throw Mistake{QStringLiteral("no panel control is called \"%1\"").arg(name)};
}

double Number(const QString& text) {
    if (const std::optional<double> value = ParseNumber(text))
        return *value;
    throw Mistake{QStringLiteral("\"%1\" is not a number").arg(text)};
}

ViewAction Click(const QStringList& words) {
    // Both "click" alone and "click" with extra words are rejected before any name is looked up.
    if (words.size() != 2)
        throw Mistake{QStringLiteral("click takes one button name, as in \"click BtnRender\"")};
    const Control control = NamedControl(words[1]);
    const ControlKind kind = Entry(control).kind;
    // Track bars and the list get a hint naming the right action, ahead of the general
    // not-a-button message.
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
    // A button named in set gets a pointer to click, and any other kind that is not a bar gets the
    // plain message.
    if (IsButton(Entry(control).kind))
        throw Mistake{QStringLiteral("%1 is a button; use \"click %1\"").arg(words[1])};
    if (Entry(control).kind != ControlKind::TrackBar)
        throw Mistake{QStringLiteral("%1 is not a track bar").arg(words[1])};
    ViewAction action;
    action.kind = ActionKind::Set;
    action.control = control;
    // The value is not checked against the bar's range here; the help says setting the bar clamps
    // it.
    action.number = Number(words[2]);
    return action;
}

// The entry is the rest of the action after its first word: list entries may hold blanks
// of their own.
ViewAction Select(const QString& text, const QStringList& words) {
    // The text is already trimmed, so cutting the first word's length keeps the entry's inner
    // blanks: "select  Local  Group" gives "Local  Group".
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
    // The test is written as a negated range so that NaN fails too. Both 0 and MaxWaitSeconds are
    // accepted.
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
        // words[0] always exists because the trimmed text is not empty. Action names are
        // case-sensitive, so "Click" is an unknown action.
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
        // The action keeps its escaped text and its place for use in messages.
        action.text = Shown(text);
        action.where = where;
        return action;
    } catch (const Mistake& mistake) {
        // The problem is escaped as well, since it can quote a name or a number taken from the
        // script.
        throw ViewScriptError(ActionMessage(where, Shown(text), Shown(mistake.problem)));
    }
}

void ParseDo(const QString& actions, int number, ViewScript& script) {
    // Every piece counts toward the numbering, empty ones included, so in "click A;;wait 1" the
    // wait is action 3.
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
        // Any CatalogueError from the reader becomes a ViewScriptError with the same message.
        TextLineReader reader(path, MaxScriptLineBytes);
        while (!reader.AtEnd()) {
            QString line = reader.ReadLine();
            // Everything from the first '#' on is dropped, even inside a select entry, so an entry
            // cannot hold '#'.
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
    // Example: --do 1, action 2: "wait x": "x" is not a number.
    return QStringLiteral("%1: \"%2\": %3").arg(where, text, problem);
}

std::vector<ScriptSource> TakeScriptSources(QStringList& arguments) {
    std::vector<ScriptSource> sources;
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        bool taken = false;
        // Each argument is tried as --do and then as --script, both as a separate word followed by
        // its value and in the joined form with '='.
        for (const auto kind : {ScriptSource::Kind::Do, ScriptSource::Kind::File}) {
            const QString name = kind == ScriptSource::Kind::Do ? QStringLiteral("--do")
                                                                : QStringLiteral("--script");
            if (argument == name) {
                // A separate-form option that is the last argument has no value, and the whole
                // call fails.
                if (i + 1 == arguments.size())
                    throw ViewScriptError(name + QStringLiteral(" needs a value"));
                // ++i consumes the value, so it is never read as an option: in "--do --script" the
                // text "--script" becomes the --do actions.
                sources.push_back({kind, arguments[++i]});
                taken = true;
            } else if (argument.startsWith(name + QLatin1Char('='))) {
                // "--do=" gives empty text, which ParseDo turns into no actions.
                sources.push_back({kind, argument.mid(name.size() + 1)});
                taken = true;
            }
            if (taken)
                break;
        }
        if (!taken)
            rest.append(argument);
    }
    // The remaining arguments keep their order, with every script option and its value removed.
    arguments = rest;
    return sources;
}

ViewScript ParseViewScript(std::span<const ScriptSource> sources) {
    ViewScript script;
    // Only --do sources are numbered, from 1 in command-line order, however many --script sources
    // stand between them.
    int doNumber = 0;
    for (const ScriptSource& source : sources) {
        // Sources are parsed in the order given, so --do and --script actions run interleaved as
        // written.
        if (source.kind == ScriptSource::Kind::Do)
            ParseDo(source.text, ++doNumber, script);
        else
            ParseFile(source.text, script);
    }
    return script;
}

namespace {

// "Label: a, b, c." broken into lines of at most 79 characters, later lines indented.
QString ListLines(const QString& label, const QStringList& items) {
    QString text = label + QLatin1Char(':');
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Every item but the last ends with a comma, and the last ends with a full stop.
        const QString item = items[i] + (i + 1 < items.size() ? u',' : u'.');
        // The check asks whether a blank plus this item would push the current line past 79. If
        // so, a line break and a one-blank indent start a new line. An item longer than that is
        // still added whole.
        if (text.size() - lineStart + 1 + item.size() > 79) {
            text += QStringLiteral("\n ");
            lineStart = text.size() - 2;
        }
        text += QLatin1Char(' ') + item;
    }
    // The closing newline makes the two lists start on lines of their own after the actions text.
    return text + QLatin1Char('\n');
}

} // namespace

// The names come from the panel table, so the help lists exactly what a script can reach.
QString ViewScriptHelp() {
    QStringList buttons, bars;
    for (const ControlEntry& entry : PanelControls()) {
        // Controls that are neither buttons nor track bars, such as the list, appear in neither
        // list.
        if (IsButton(entry.kind))
            buttons << QString::fromLatin1(entry.name);
        else if (entry.kind == ControlKind::TrackBar)
            bars << QStringLiteral("%1 (%2 to %3)")
                        .arg(QString::fromLatin1(entry.name))
                        .arg(entry.range.min)
                        .arg(entry.range.max);
    }
    // arg() fills %1 with MaxWaitSeconds before the lists are appended, so a '%' in a control name
    // is never taken as a marker.
    return QStringLiteral(
               "Actions, separated by \";\" in --do and one a line in a --script file (where\n"
               "\"#\" starts a comment), run in the order given:\n"
               "  click NAME      a click on the panel's button NAME, e.g. click BtnLinesOnOff\n"
               "                  (a disabled button ignores it, as by hand)\n"
               "  set NAME VALUE  the track bar NAME set to VALUE as a drag would, clamped to\n"
               "                  its range, e.g. set TBRotY 45\n"
               "  select ENTRY    picks the set list's entry ENTRY (the viewer only; Render\n"
               "                  then loads it), e.g. select Local Group\n"
               "  wait SECONDS    the animations run on for SECONDS (0 to %1), e.g. wait 2.5\n")
               .arg(MaxWaitSeconds) +
           ListLines(QStringLiteral("Buttons"), buttons) +
           ListLines(QStringLiteral("Track bars"), bars);
}

} // namespace orvanta

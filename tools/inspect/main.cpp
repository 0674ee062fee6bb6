// orvanta-inspect - shows what the viewer makes of a set file, as JSON.
//
//   orvanta-inspect [--thousands-separator=SEP] [--map-out=FILE.png] SETFILE
//   orvanta-inspect --scene [--thousands-separator=SEP] [--do ACTIONS] [--script FILE] SETFILE
//
// Reads the set exactly as the viewer does (the set file's folder stands for the
// program's folder) and prints one JSON object on stdout. With --scene it builds the
// scene exactly as the viewer's first render of the set after a fresh start, with the
// viewer's own builder and no display, runs the actions of --do and --script on it, and
// prints the scene objects, the panel's controls, the viewer's flags and its animations
// instead. An error prints what the viewer would show: its message as the first line on
// stderr and, where known, the place it arose (file, line, galaxy) as the second; the exit
// status is 1. Warnings go to stderr and the exit status stays 0.
#include "GalaxyInformation.h"
#include "InputFiles.h"
#include "SetJson.h"
#include "StderrHold.h"
#ifdef ORVANTA_SCENE_DUMP
#include "GalaxyViewer.h"
#include "SceneJson.h"
#include "ViewScriptRunner.h"
#include "ViewerScriptTarget.h"

#include <Animator.h>
#include <ErrorGuard.h>
#endif

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A --do text or a --script file, in the order given.
struct ScriptArgument {
    bool isFile;
    QString text;
};

struct Options {
    QString setFile;
    std::optional<QString> thousandsSeparator;
    QString mapOut;
    bool scene = false;
    bool help = false;
    std::vector<ScriptArgument> script;
};

// --do and --script take their value as the next argument too (an action list has blanks
// and a script may be named like a set file), so they are read here, in order, before the
// rest goes to the parser. The caller has made sure that a value follows.
bool TakeScriptArgument(const QStringList& arguments, qsizetype& i, Options& options) {
    const QString& argument = arguments[i];
    for (const bool isFile : {false, true}) {
        const QString name = isFile ? QStringLiteral("--script") : QStringLiteral("--do");
        if (argument == name) {
            options.script.push_back({isFile, arguments[++i]});
            return true;
        }
        if (argument.startsWith(name + QLatin1Char('='))) {
            options.script.push_back({isFile, argument.mid(name.size() + 1)});
            return true;
        }
    }
    return false;
}

// Every other argument that does not start with "--" names the set file, as it always has
// (a file may be called "-x"); only the rest go to the parser. It therefore never sees a
// value given as the next argument, so its options take values only as --name=VALUE, the
// usage line's form. Returns the problem for the usage message, or null.
const char* ReadArguments(const QStringList& arguments, Options& options) {
    QStringList optionArguments{arguments.first()};
    QStringList setFiles;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if ((argument == QLatin1String("--do") || argument == QLatin1String("--script")) &&
            i + 1 == arguments.size())
            return "--do and --script need a value";
        if (TakeScriptArgument(arguments, i, options))
            continue;
        if (argument.startsWith(QLatin1String("--")))
            optionArguments.append(argument);
        else if (!argument.isEmpty()) // an empty argument names no file
            setFiles.append(argument);
    }
    QCommandLineParser parser;
    const QCommandLineOption separator(QStringLiteral("thousands-separator"), QString(),
                                       QStringLiteral("SEP"));
    const QCommandLineOption mapOut(QStringLiteral("map-out"), QString(),
                                    QStringLiteral("FILE.png"));
    const QCommandLineOption scene(QStringLiteral("scene"));
    const QCommandLineOption help(QStringLiteral("help"));
    parser.addOptions({separator, mapOut, scene, help});
    // The parser takes a bare "--" as the end of the options; here it has never meant that.
    if (optionArguments.contains(QStringLiteral("--")) || !parser.parse(optionArguments))
        return "unknown option";
    options.help = parser.isSet(help);
    if (options.help)
        return nullptr;
    if (setFiles.size() > 1)
        return "only one set file can be inspected at a time";
    if (setFiles.isEmpty())
        return "no set file given";
    options.setFile = setFiles.first();
    if (parser.isSet(separator))
        options.thousandsSeparator = parser.value(separator);
    options.mapOut = parser.value(mapOut);
    options.scene = parser.isSet(scene);
    if (!options.script.empty() && !options.scene)
        return "--do and --script act on the scene: give --scene too";
    return nullptr;
}

const char* const UsageLines =
    "usage: orvanta-inspect [--thousands-separator=SEP] [--map-out=FILE.png] SETFILE\n"
    "       orvanta-inspect --scene [--thousands-separator=SEP] [--do ACTIONS]... "
    "[--script FILE]... SETFILE\n";

int Usage(const char* problem) {
    std::fprintf(stderr, "orvanta-inspect: %s\n", problem);
    std::fputs(UsageLines, stderr);
    return 2;
}

int Help() {
    std::fputs(UsageLines, stdout);
    std::fputs("\n"
               "Prints what the viewer makes of a set file as one JSON object.\n"
               "\n"
               "  --thousands-separator=SEP  groups the grid captions' thousands with SEP\n"
               "                             (default: the locale's), e.g.\n"
               "                             --thousands-separator=,\n"
               "  --map-out=FILE.png         writes the set's map image too, e.g.\n"
               "                             --map-out=map.png\n"
               "  --scene                    prints the scene after the viewer's first render\n"
               "                             of the set instead: its objects, the panel's\n"
               "                             controls, the flags and the animations, e.g.\n"
               "                             --scene \"Local Group.txt\"\n"
               "  --do ACTIONS               with --scene: actions run after that render,\n"
               "                             e.g. --do \"click BnStartAnimation; wait 10\"\n"
               "  --script FILE              with --scene: a file of actions, e.g.\n"
               "                             --script turn.txt\n"
               "  --help                     prints this text\n"
               "\n",
               stdout);
#ifdef ORVANTA_SCENE_DUMP
    const QByteArray actions = orvanta::ViewScriptHelp().toUtf8();
    std::fwrite(actions.constData(), 1, size_t(actions.size()), stdout);
    std::fputs("\n"
               "The animations run on a manual clock that only wait moves on, so a script\n"
               "gives the same dump on every machine. An unknown action, name or value ends\n"
               "the program with status 1 before the set is read.\n",
               stdout);
#endif
    return 0;
}

void PrintLine(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fputc('\n', stream);
}

void PrintHeld(const QByteArray& held) {
    std::fwrite(held.constData(), 1, size_t(held.size()), stderr);
}

// Qt turns argument bytes that are not UTF-8 into U+FFFD, so such a file would be reported
// missing although it exists. Say what is wrong instead. The value of --do is actions, not
// a file name; a bad byte there shows as an unknown name.
std::optional<QString> UnrepresentableName(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        QByteArray raw(argv[i]);
        if (raw == "--do") {
            ++i;
            continue;
        }
        if (raw == "--script" && i + 1 < argc)
            raw = argv[++i];
        else if (raw.startsWith("--script="))
            raw = raw.mid(9);
        else if (raw.startsWith("--"))
            continue;
        if (QFile::encodeName(QFile::decodeName(raw)) == raw)
            continue;
        return QStringLiteral("The file name \"%1\" is not valid UTF-8 text, so it cannot be "
                              "opened under that name; rename the file.")
            .arg(orvanta::DisplayPath(QFile::decodeName(raw)));
    }
    return std::nullopt;
}

// Writes the map image to a temporary file beside path and renames it, so that a failure
// never leaves half a picture under the name asked for.
bool SaveMapImage(const QImage& image, const QString& path) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

#ifdef ORVANTA_SCENE_DUMP
// The first render and then the script, inside one error guard: an animation's tick runs
// inside the animator's own guard, which hands its error on to this one, so that a failure
// anywhere ends the dump with its message. The warnings of every read are collected.
std::optional<QString> RenderAndRun(orvanta::GalaxyViewer& viewer,
                                    const orvanta::ViewScript& script,
                                    orvanta::ViewScriptTarget& target, QStringList& warnings) {
    std::optional<QString> failure;
    const tk::ErrorReporter previous =
        tk::SetErrorReporter([&failure](const QString& message) { failure = message; });
    tk::Guarded([&] {
        viewer.RenderGalaxies();
        warnings += viewer.TakeWarnings();
        orvanta::RunViewScript(script, target);
        warnings += viewer.TakeWarnings();
    });
    tk::SetErrorReporter(previous);
    return failure;
}
#endif

// The script is read first, so that a mistake in it stops the program before anything else.
int DumpScene(const QString& path, const QString& folder, const QString& thousandsSeparator,
              const std::vector<ScriptArgument>& arguments) {
#ifdef ORVANTA_SCENE_DUMP
    std::vector<orvanta::ScriptSource> sources;
    for (const ScriptArgument& argument : arguments)
        sources.push_back(argument.isFile ? orvanta::ScriptSource::File(argument.text)
                                          : orvanta::ScriptSource::Do(argument.text));
    orvanta::ViewScript script;
    try {
        script = orvanta::ParseViewScript(sources);
    } catch (const orvanta::ViewScriptError& error) {
        PrintLine(stderr, error.message());
        return 1;
    }

    // The animations run on a manual clock, so that a wait gives the same dump everywhere.
    auto viewer = std::make_unique<orvanta::GalaxyViewer>(folder, thousandsSeparator);
    tk::Animator animator(nullptr, tk::AnimationClock::Manual);
    viewer->SetClock([&animator] { return animator.Now(); });
    for (tk::FloatAnimation* animation : viewer->AnimationsToTick())
        animator.Add(animation);
    orvanta::ViewerScriptTarget target(*viewer,
                                       [&animator](double seconds) { animator.Advance(seconds); });
    viewer->SelectSetFile(path);

    orvanta::StderrHold hold;
    QStringList warnings;
    const std::optional<QString> failure = RenderAndRun(*viewer, script, target, warnings);
    const QByteArray held = hold.Release();
    if (failure) {
        PrintLine(stderr, *failure);
        PrintHeld(held);
        return 1;
    }
    for (const QString& warning : warnings)
        PrintLine(stderr, warning);
    PrintHeld(held);
    orvanta::JsonWriter json;
    json.BeginObject();
    orvanta::WriteSceneMembers(*viewer, json);
    json.EndObject();
    PrintLine(stdout, json.Text());
    return 0;
#else
    Q_UNUSED(path);
    Q_UNUSED(folder);
    Q_UNUSED(thousandsSeparator);
    Q_UNUSED(arguments);
    return Usage("this build has no scene dump (it was built without the viewer)");
#endif
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    if (const char* problem = ReadArguments(app.arguments(), options))
        return Usage(problem);
    if (options.help)
        return Help();
    if (const std::optional<QString> problem = UnrepresentableName(argc, argv)) {
        PrintLine(stderr, *problem);
        return 1;
    }

    orvanta::NumberFormat format;
    format.ThousandSeparator =
        options.thousandsSeparator.value_or(QLocale::system().groupSeparator());

    const QFileInfo info(options.setFile);
    const QString folder = info.absolutePath() + QLatin1Char('/');
    if (options.scene)
        return DumpScene(info.absoluteFilePath(), folder, format.ThousandSeparator, options.script);
    auto set = std::make_unique<orvanta::GalaxySet>();
    orvanta::StderrHold hold;
    try {
        orvanta::ReadGalaxySet(info.absoluteFilePath(), folder, *set, format);
    } catch (const orvanta::CatalogueError& error) {
        const QByteArray held = hold.Release();
        PrintLine(stderr, error.Text());
        PrintHeld(held);
        return 1;
    }
    const QByteArray held = hold.Release();
    for (const QString& warning : set->Warnings)
        PrintLine(stderr, warning);
    PrintHeld(held);

    if (!options.mapOut.isEmpty()) {
        if (set->Map.MapImage.isNull()) {
            PrintLine(stderr, QStringLiteral("The set names no map; nothing written to \"%1\".")
                                  .arg(orvanta::DisplayPath(options.mapOut)));
            return 1;
        }
        if (!SaveMapImage(set->Map.MapImage, options.mapOut)) {
            PrintLine(stderr, QStringLiteral("Cannot write the map image to \"%1\".")
                                  .arg(orvanta::DisplayPath(options.mapOut)));
            return 1;
        }
    }

    orvanta::JsonWriter json;
    json.BeginObject();
    orvanta::WriteSetMembers(*set, json);
    json.EndObject();
    PrintLine(stdout, json.Text());
    return 0;
}

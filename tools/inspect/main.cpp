// orvanta-inspect - shows what the viewer makes of a set file, as JSON.
//
//   orvanta-inspect [--thousands-separator=SEP] [--map-out=FILE.png] SETFILE
//   orvanta-inspect --scene [--thousands-separator=SEP] SETFILE
//
// Reads the set exactly as the viewer does (the set file's folder stands for the
// program's folder) and prints one JSON object on stdout. With --scene it builds the
// scene exactly as the viewer's first render of the set after a fresh start, with the
// viewer's own builder and no display, and prints the scene objects, the panel's controls
// and the viewer's flags instead. An error prints what the viewer would show: its message
// as the first line on stderr and, where known, the place it arose (file, line, galaxy) as
// the second; the exit status is 1. Warnings go to stderr and the exit status stays 0.
#include "GalaxyInformation.h"
#include "InputFiles.h"
#include "SetJson.h"
#include "StderrHold.h"
#ifdef ORVANTA_SCENE_DUMP
#include "GalaxyViewer.h"
#include "SceneJson.h"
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

namespace {

struct Options {
    QString setFile;
    std::optional<QString> thousandsSeparator;
    QString mapOut;
    bool scene = false;
};

// Every argument that does not start with "--" names the set file, as it always has (a file
// may be called "-x"); only the rest go to the parser. It therefore never sees a value given
// as the next argument, so values are taken only as --name=VALUE, the usage line's form. No
// --help or --version: like any other option they are unknown. Returns the problem for the
// usage message, or null.
const char* ReadArguments(const QStringList& arguments, Options& options) {
    QStringList optionArguments{arguments.first()};
    QStringList setFiles;
    for (const QString& argument : arguments.mid(1)) {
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
    parser.addOptions({separator, mapOut, scene});
    // The parser takes a bare "--" as the end of the options; here it has never meant that.
    if (optionArguments.contains(QStringLiteral("--")) || !parser.parse(optionArguments))
        return "unknown option";
    if (setFiles.size() > 1)
        return "only one set file can be inspected at a time";
    if (setFiles.isEmpty())
        return "no set file given";
    options.setFile = setFiles.first();
    if (parser.isSet(separator))
        options.thousandsSeparator = parser.value(separator);
    options.mapOut = parser.value(mapOut);
    options.scene = parser.isSet(scene);
    return nullptr;
}

int Usage(const char* problem) {
    std::fprintf(stderr, "orvanta-inspect: %s\n", problem);
    std::fprintf(stderr, "usage: orvanta-inspect [--thousands-separator=SEP] "
                         "[--map-out=FILE.png] SETFILE\n"
                         "       orvanta-inspect --scene [--thousands-separator=SEP] SETFILE\n");
    return 2;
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
// missing although it exists. Say what is wrong instead.
std::optional<QString> UnrepresentableName(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        if (raw.startsWith("--") || QFile::encodeName(QFile::decodeName(raw)) == raw)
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

int DumpScene(const QString& path, const QString& folder, const QString& thousandsSeparator) {
#ifdef ORVANTA_SCENE_DUMP
    auto viewer = std::make_unique<orvanta::GalaxyViewer>(folder, thousandsSeparator);
    viewer->SelectSetFile(path);
    orvanta::StderrHold hold;
    try {
        viewer->RenderGalaxies();
    } catch (const std::exception& error) {
        const QByteArray held = hold.Release();
        PrintLine(stderr, QString::fromUtf8(error.what()));
        PrintHeld(held);
        return 1;
    }
    const QByteArray held = hold.Release();
    for (const QString& warning : viewer->TakeWarnings())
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
    return Usage("this build has no scene dump (it was built without the viewer)");
#endif
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    if (const char* problem = ReadArguments(app.arguments(), options))
        return Usage(problem);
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
        return DumpScene(info.absoluteFilePath(), folder, format.ThousandSeparator);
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

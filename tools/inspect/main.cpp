// orvanta-inspect - shows what the viewer makes of a set file, as JSON.
//
//   orvanta-inspect [--thousands-separator=SEP] [--map-out=FILE.png] SETFILE
//   orvanta-inspect --scene [--thousands-separator=SEP] SETFILE
//
// Reads the set exactly as the viewer does (the set file's folder stands for the
// program's folder) and prints one JSON object on stdout. With --scene it builds the
// scene exactly as the viewer's first render of the set after a fresh start, with the
// viewer's own builder and no display, and prints the scene objects, the panel's controls
// and the viewer's flags instead. An error prints its message,
// as the viewer would show it, as the first line on stderr and exits with status 1;
// warnings go to stderr and the exit status stays 0.
#include "GalaxyInformation.h"
#include "SetJson.h"
#ifdef ORVANTA_SCENE_DUMP
#include "GalaxyViewer.h"
#include "SceneJson.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>
#include <memory>

namespace {

struct Options {
    QString setFile;
    QString thousandsSeparator;
    bool hasThousandsSeparator = false;
    QString mapOut;
    bool scene = false;
};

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

int DumpScene(const QString& path, const QString& folder, const QString& thousandsSeparator) {
#ifdef ORVANTA_SCENE_DUMP
    auto viewer = std::make_unique<orvanta::GalaxyViewer>(folder, thousandsSeparator);
    viewer->SelectSetFile(path);
    try {
        viewer->RenderGalaxies();
    } catch (const std::exception& error) {
        PrintLine(stderr, QString::fromUtf8(error.what()));
        return 1;
    }
    for (const QString& warning : viewer->TakeWarnings())
        PrintLine(stderr, warning);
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
    const QStringList args = app.arguments().mid(1);
    for (const QString& arg : args) {
        if (arg.startsWith(QLatin1String("--thousands-separator="))) {
            options.thousandsSeparator = arg.section(QLatin1Char('='), 1);
            options.hasThousandsSeparator = true;
        } else if (arg.startsWith(QLatin1String("--map-out="))) {
            options.mapOut = arg.section(QLatin1Char('='), 1);
        } else if (arg == QLatin1String("--scene")) {
            options.scene = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return Usage("unknown option");
        } else if (options.setFile.isEmpty()) {
            options.setFile = arg;
        } else {
            return Usage("only one set file can be inspected at a time");
        }
    }
    if (options.setFile.isEmpty())
        return Usage("no set file given");

    orvanta::NumberFormat format;
    format.ThousandSeparator = options.hasThousandsSeparator ? options.thousandsSeparator
                                                             : QLocale::system().groupSeparator();

    const QFileInfo info(options.setFile);
    const QString folder = info.absolutePath() + QLatin1Char('/');
    if (options.scene)
        return DumpScene(info.absoluteFilePath(), folder, format.ThousandSeparator);
    auto set = std::make_unique<orvanta::GalaxySet>();
    try {
        orvanta::ReadGalaxySet(info.absoluteFilePath(), folder, *set, format);
    } catch (const orvanta::CatalogueError& error) {
        PrintLine(stderr, error.message());
        return 1;
    }
    for (const QString& warning : set->Warnings)
        PrintLine(stderr, warning);

    if (!options.mapOut.isEmpty()) {
        if (set->Map.MapImage.isNull()) {
            PrintLine(stderr, QStringLiteral("The set names no map; nothing written to \"%1\".")
                                  .arg(QDir::toNativeSeparators(options.mapOut)));
            return 1;
        }
        if (!set->Map.MapImage.save(options.mapOut, "PNG")) {
            PrintLine(stderr, QStringLiteral("Cannot write the map image to \"%1\".")
                                  .arg(QDir::toNativeSeparators(options.mapOut)));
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

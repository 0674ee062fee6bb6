// orvanta-mapgen: draws the sample map of the Milky Way and writes its description.
//
//   orvanta-mapgen [output folder]
//
// writes "Milky Way map.png" and "Milky Way map.txt" into the folder (default: the
// current folder). Both files are checked in under data/; run this after changing the
// drawing and copy them there.
#include "MapDescriptionWriter.h"
#include "MilkyWayPicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

using namespace orvanta::mapgen;

namespace {

const QString MapName = QStringLiteral("Milky Way map");

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.flush();
}

MapDescriptionValues MilkyWayDescription() {
    MapDescriptionValues values;
    values.FreeText = {
        QStringLiteral("Map of the Milky Way's disc, seen from the north galactic pole."),
        QStringLiteral("A stylised drawing: central bar, spiral arms, the Sun 8.2 kpc from the "
                       "galactic centre."),
        QStringLiteral("Made by orvanta-mapgen, the map generator in the project's tools folder."),
        QStringLiteral("Up is galactic longitude 0 (towards the centre), left is longitude 90.")};
    values.ImageFileName = MapName + QStringLiteral(".png");
    values.Unit = QStringLiteral("kpc");
    values.System = QStringLiteral("Galactic");
    values.BitmapSize = PictureSide;
    values.BitmapScale = KpcPerPixel;
    values.SunToTop = SunToTop;
    values.SunToLeft = SunToLeft;
    return values;
}

} // namespace

int main(int argc, char** argv) {
    // Nothing is shown: draw without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "usage: orvanta-mapgen [output folder]\n");
        return 2;
    }
    const QDir folder(arguments.size() == 2 ? arguments.at(1) : QStringLiteral("."));
    const QString picturePath = folder.filePath(MapName + QStringLiteral(".png"));
    const QString descriptionPath = folder.filePath(MapName + QStringLiteral(".txt"));

    if (!DrawMilkyWay().save(picturePath, "PNG")) {
        std::fprintf(stderr, "Cannot write \"%s\".\n", qPrintable(picturePath));
        return 1;
    }
    if (!WriteText(descriptionPath, MapDescriptionText(MilkyWayDescription()))) {
        std::fprintf(stderr, "Cannot write \"%s\".\n", qPrintable(descriptionPath));
        return 1;
    }
    std::printf("Wrote \"%s\" and \"%s\".\n", qPrintable(picturePath), qPrintable(descriptionPath));
    return 0;
}

#include "CatalogueError.h"

#include "InputFiles.h"

#include <QFileInfo>

namespace orvanta {

namespace {

// The record's number, and its name when it has one a reader could look for: a name
// written as "*" is shown as a blank and is left out.
QString GalaxyText(const ErrorPlace& place) {
    QString text = QStringLiteral("galaxy %1").arg(place.Galaxy);
    if (!place.GalaxyName.trimmed().isEmpty())
        text += QStringLiteral(", ") + OneLineText(place.GalaxyName);
    return text;
}

} // namespace

CatalogueError::CatalogueError(const QString& message, const ErrorPlace& place)
    : std::runtime_error(message.toStdString()), message_(message), place_(place),
      text_(Text().toStdString()) {}

QString CatalogueError::PlaceLine() const {
    if (!place_.Known())
        return {};
    if (place_.Line == 0) {
        // "Cannot open file "...". ..." and its kind already say which file; a second line
        // that repeats the path would only hide the first.
        const QString path = DisplayPath(place_.File);
        return message_.contains(path) ? QString() : path;
    }
    // The name the user gave the file; the folder is the program's, or the set's.
    QString line = QStringLiteral("%1, line %2")
                       .arg(DisplayPath(QFileInfo(place_.File).fileName()))
                       .arg(place_.Line);
    if (place_.PastEnd)
        line += QStringLiteral(", past the end of the file");
    if (place_.Galaxy > 0)
        line += QStringLiteral(" (%1)").arg(GalaxyText(place_));
    return line;
}

QString CatalogueError::Text() const {
    const QString where = PlaceLine();
    return where.isEmpty() ? message_ : message_ + QLatin1Char('\n') + where;
}

void CatalogueError::SetPlaceIfUnknown(const ErrorPlace& place) {
    if (place_.Known())
        return;
    place_ = place;
    text_ = Text().toStdString();
}

} // namespace orvanta

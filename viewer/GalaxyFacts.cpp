/*
 * Builds the texts the view shows for one galaxy. FactsOf fills a GalaxyFacts from the set's name,
 * the place DisplayPlace gives, the display unit's name and the legend row whose colour matches
 * the galaxy's built colour. Lines puts the non-empty parts in order. TooltipText and StatusText
 * differ only in the separator they join them with.
 */
#include "GalaxyFacts.h"

#include "DistanceUnits.h"
#include "PositionPipeline.h"

#include <QStringList>

#include <cmath>

namespace orvanta {

namespace {

// Four significant digits, and whole numbers from a thousand up: "0.7762", "16.54",
// "775.3", "16500". Always with ".", as every number the viewer writes.
QString Number(double value) {
    // From 1000 up, 'g' with 4 digits would switch to exponent form (16500 as 1.65e+04), so fixed
    // notation with no decimals is used instead.
    if (std::fabs(value) >= 1000)
        return QString::number(value, 'f', 0);
    return QString::number(value, 'g', 4);
}

// The sign is written by hand so that zero and positive values get "+": -0.5 with 2 decimals gives
// "-0.50", 0.5 gives "+0.50".
QString Signed(double value, int decimals) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
           QString::number(std::fabs(value), 'f', decimals);
}

double FullCircle(double degrees) {
    // fmod keeps the sign of its first argument, so -30 stays -30 and is moved to 330; 725 gives
    // 5.
    const double angle = std::fmod(degrees, 360.0);
    return angle < 0 ? angle + 360.0 : angle;
}

QString PositionText(SkySystem system, const SkyPlace& place) {
    const double longitude = FullCircle(place.Longitude);
    switch (system) {
    case SkySystem::Equatorial:
        // Right ascension in hours at 15 degrees an hour: 187.71° becomes 12.514 h.
        return QStringLiteral("RA %1 h, Dec %2°")
            .arg(QString::number(longitude / 15, 'f', 3), Signed(place.Latitude, 3));
    case SkySystem::Galactic:
        return QStringLiteral("l %1°, b %2°")
            .arg(QString::number(longitude, 'f', 2), Signed(place.Latitude, 2));
    // Any system other than the two above gets the SGL/SGB form.
    default:
        return QStringLiteral("SGL %1°, SGB %2°")
            .arg(QString::number(longitude, 'f', 2), Signed(place.Latitude, 2));
    }
}

QString LegendText(const GalaxySet& set, const BuiltScene& built, int index) {
    // The first legend row with the galaxy's colour wins; galaxies are tied to the legend by
    // colour only.
    for (int k = 0; k < built.LegendCount; ++k) {
        if (built.LegendColour[k] == built.Colour[index])
            return set.Legend[k].Text.trimmed();
    }
    return QString();
}

} // namespace

GalaxyFacts FactsOf(const GalaxySet& set, const BuiltScene& built, int index) {
    GalaxyFacts facts;
    facts.Name = set.Name[index].trimmed();
    if (facts.Name.isEmpty())
        facts.Name = QStringLiteral("galaxy %1").arg(index + 1);
    const SkyPlace place = DisplayPlace(set, index);
    QString unit;
    DistanceUnitName(set.DisplayUnit, unit);
    facts.Distance = Number(place.Distance) + QLatin1Char(' ') + unit;
    // At the observer there is no direction to give.
    if (place.Distance != 0)
        facts.Position = PositionText(set.DisplaySystem, place);
    facts.Legend = LegendText(set, built, index);
    return facts;
}

QStringList Lines(const GalaxyFacts& facts) {
    QStringList lines{facts.Name, facts.Distance};
    if (!facts.Position.isEmpty())
        lines << facts.Position;
    if (!facts.Legend.isEmpty())
        lines << facts.Legend;
    return lines;
}

QString TooltipText(const GalaxyFacts& facts) {
    return Lines(facts).join(QLatin1Char('\n'));
}

QString StatusText(const GalaxyFacts& facts) {
    return Lines(facts).join(QStringLiteral("  ·  "));
}

} // namespace orvanta

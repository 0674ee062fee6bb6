#include "DistanceUnits.h"

#include "CatalogueError.h"

#include <array>

namespace orvanta {

namespace {

constexpr double AuPerParsec = 206260; // deliberately 206260, not 206265
constexpr double LightYearsPerParsec = 3.26156;

const std::array<QString, 9> UnitNames = {
    QStringLiteral("AU"),  QStringLiteral("ly"),  QStringLiteral("kly"),
    QStringLiteral("Mly"), QStringLiteral("Gly"), QStringLiteral("pc"),
    QStringLiteral("kpc"), QStringLiteral("Mpc"), QStringLiteral("Gpc")};

// The operation order is part of the result: kly to pc divides by 3.26156 first and
// then multiplies by 1000, never by a precomputed factor.
double ToParsecs(double v, DistanceUnit from) {
    switch (from) {
    case UnitAU:
        return v / AuPerParsec;
    case UnitLy:
        return v / LightYearsPerParsec;
    case UnitKly:
        return v / LightYearsPerParsec * 1000;
    case UnitMly:
        return v / LightYearsPerParsec * 1000000;
    case UnitGly:
        return v / LightYearsPerParsec * 1000000000;
    case UnitKpc:
        return v * 1000;
    case UnitMpc:
        return v * 1000000;
    case UnitGpc:
        return v * 1000000000;
    default:
        return v; // pc, and codes outside the table
    }
}

double FromParsecs(double v, DistanceUnit to) {
    switch (to) {
    case UnitAU:
        return v * AuPerParsec;
    case UnitLy:
        return v * LightYearsPerParsec;
    case UnitKly:
        return v * LightYearsPerParsec / 1000;
    case UnitMly:
        return v * LightYearsPerParsec / 1000000;
    case UnitGly:
        return v * LightYearsPerParsec / 1000000000;
    case UnitKpc:
        return v / 1000;
    case UnitMpc:
        return v / 1000000;
    case UnitGpc:
        return v / 1000000000;
    default:
        return v;
    }
}

} // namespace

DistanceUnit DistanceUnitFromName(const QString& name) {
    for (std::size_t code = 0; code < UnitNames.size(); ++code) {
        if (name == UnitNames[code])
            return static_cast<DistanceUnit>(code);
    }
    return NoDistanceUnit;
}

DistanceUnit RequireDistanceUnit(const QString& name) {
    const DistanceUnit unit = DistanceUnitFromName(name);
    if (unit == NoDistanceUnit)
        throw CatalogueError(QStringLiteral("'%1' is not a valid distance unit").arg(name));
    return unit;
}

void DistanceUnitName(DistanceUnit code, QString& destination) {
    if (code < UnitNames.size())
        destination = UnitNames[code];
}

void ConvertDistance(double value, DistanceUnit from, DistanceUnit to, double& result) {
    result = FromParsecs(ToParsecs(value, from), to);
}

} // namespace orvanta

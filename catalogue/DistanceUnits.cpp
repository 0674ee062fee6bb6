/*
 * Converts distances between the nine units by way of the parsec, and maps unit names to codes and
 * back through one name table. A conversion brings the value into parsecs with the source unit's
 * factor, then out to the target unit with the inverse factor. Name lookup and conversion are
 * independent; they share only the constant name table.
 */
#include "DistanceUnits.h"

#include "CatalogueError.h"

#include <array>

namespace orvanta {

namespace {

constexpr double AuPerParsec = 206260; // deliberately 206260, not 206265
constexpr double LightYearsPerParsec = 3.26156;

// The order must match DistanceUnit's numbering. DistanceUnitFromName casts the index straight to
// a code, and DistanceUnitName indexes by the code, so index 5 "pc" is DistanceUnit::Pc.
// Reordering either the table or the enum breaks both.
const std::array<QString, 9> UnitNames = {
    QStringLiteral("AU"),  QStringLiteral("ly"),  QStringLiteral("kly"),
    QStringLiteral("Mly"), QStringLiteral("Gly"), QStringLiteral("pc"),
    QStringLiteral("kpc"), QStringLiteral("Mpc"), QStringLiteral("Gpc")};

// The operation order is part of the result: kly to pc divides by 3.26156 first and
// then multiplies by 1000, never by a precomputed factor.
double ToParsecs(double v, DistanceUnit from) {
    switch (from) {
    case DistanceUnit::AU:
        return v / AuPerParsec;
    case DistanceUnit::Ly:
        return v / LightYearsPerParsec;
    case DistanceUnit::Kly:
        // For example, 1 kly becomes 1 / 3.26156 ≈ 0.30660 and then ≈ 306.60 pc.
        return v / LightYearsPerParsec * 1000;
    case DistanceUnit::Mly:
        return v / LightYearsPerParsec * 1000000;
    case DistanceUnit::Gly:
        return v / LightYearsPerParsec * 1000000000;
    case DistanceUnit::Kpc:
        return v * 1000;
    case DistanceUnit::Mpc:
        return v * 1000000;
    case DistanceUnit::Gpc:
        return v * 1000000000;
    default:
        return v; // pc, and codes outside the table
    }
}

// Undoes ToParsecs case by case, with the inverse operations in the same order. Kly multiplies by
// 3.26156 and then divides by 1000, so 1 pc gives 0.00326156 kly.
double FromParsecs(double v, DistanceUnit to) {
    switch (to) {
    case DistanceUnit::AU:
        return v * AuPerParsec;
    case DistanceUnit::Ly:
        return v * LightYearsPerParsec;
    case DistanceUnit::Kly:
        return v * LightYearsPerParsec / 1000;
    case DistanceUnit::Mly:
        return v * LightYearsPerParsec / 1000000;
    case DistanceUnit::Gly:
        return v * LightYearsPerParsec / 1000000000;
    case DistanceUnit::Kpc:
        return v / 1000;
    case DistanceUnit::Mpc:
        return v / 1000000;
    case DistanceUnit::Gpc:
        return v / 1000000000;
    default:
        return v;
    }
}

} // namespace

// A linear search with exact QString equality, so "PC" or " pc" give nothing.
std::optional<DistanceUnit> DistanceUnitFromName(const QString& name) {
    for (std::size_t code = 0; code < UnitNames.size(); ++code) {
        if (name == UnitNames[code])
            return static_cast<DistanceUnit>(code);
    }
    return std::nullopt;
}

DistanceUnit RequireDistanceUnit(const QString& name) {
    const std::optional<DistanceUnit> unit = DistanceUnitFromName(name);
    // The error is raised without a place; the file reader that called this attaches one
    // afterwards with SetPlaceIfUnknown.
    if (!unit)
        throw CatalogueError(QStringLiteral("'%1' is not a valid distance unit").arg(name));
    return *unit;
}

void DistanceUnitName(DistanceUnit code, QString& destination) {
    // The underlying type is uint8_t, so the index is never negative. Codes 9..255 fail the bound
    // and leave destination as the caller set it.
    if (const auto index = static_cast<std::size_t>(code); index < UnitNames.size())
        destination = UnitNames[index];
}

void ConvertDistance(double value, DistanceUnit from, DistanceUnit to, double& result) {
    // There is no shortcut when from equals to: the value still goes through parsecs and back, so
    // the result need not equal the input to the last bit. ScaleInDisplayUnit skips the call for
    // equal units for this reason.
    result = FromParsecs(ToParsecs(value, from), to);
}

} // namespace orvanta

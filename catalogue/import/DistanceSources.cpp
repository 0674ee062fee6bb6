/*
 * Finds the unit of a distance column, from --unit, the column's declared unit or a unit written
 * into its name, and turns redshifts and distance moduli into Mpc. A declared unit that is not
 * recognized is an ImportError rather than a reason to look at the name.
 */
#include "DistanceSources.h"

#include "DistanceUnits.h"
#include "ImportError.h"
#include "InputFiles.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace orvanta::import {

namespace {

const QString UnitNames = QStringLiteral("AU, ly, kly, Mly, Gly, pc, kpc, Mpc or Gpc");

} // namespace

std::optional<DistanceUnit> DistanceUnitFromTableUnit(const QString& unit) {
    // Extra spellings tried after DistanceUnitFromName, matched exactly, so "mpc" matches none of
    // them.
    static const std::pair<const char*, DistanceUnit> spellings[] = {
        {"au", DistanceUnit::AU},    {"lyr", DistanceUnit::Ly},   {"klyr", DistanceUnit::Kly},
        {"Mlyr", DistanceUnit::Mly}, {"Glyr", DistanceUnit::Gly},
    };
    const QString text = unit.trimmed();
    if (const auto named = DistanceUnitFromName(text))
        return named;
    for (const auto& [spelling, code] : spellings) {
        if (text == QLatin1String(spelling))
            return code;
    }
    return std::nullopt;
}

std::optional<DistanceUnit> DistanceUnitFromOption(const QString& text) {
    // Compares the trimmed text, ignoring case, with the name DistanceUnitName writes for each
    // code from 0 to Gpc.
    for (int code = 0; code <= int(DistanceUnit::Gpc); ++code) {
        QString name;
        DistanceUnitName(DistanceUnit(code), name);
        if (text.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return DistanceUnit(code);
    }
    return std::nullopt;
}

NameWithUnit SplitUnitFromName(const QString& name) {
    // "Dist (Mpc)" gives base "Dist" and unit "Mpc"; spaces and underscores before the bracket are
    // dropped from the base.
    static const QRegularExpression bracketed(
        QStringLiteral(R"(^(.*?)[\s_]*[(\[]\s*([^)\]]+?)\s*[)\]]$)"));
    // The base is as short as it can be while the rest is letters only: "dist_mod_kpc" gives
    // "dist_mod" and "kpc".
    static const QRegularExpression suffixed(QStringLiteral(R"(^(.*?)_([A-Za-z]+)$)"));
    for (const QRegularExpression* pattern : {&bracketed, &suffixed}) {
        const QRegularExpressionMatch match = pattern->match(name.trimmed());
        if (!match.hasMatch())
            continue;
        // In a name "dist_mpc" means Mpc: nobody measures galaxies in milliparsecs.
        const QString text = match.captured(2);
        // The case-sensitive table spelling is tried before the case-blind option names.
        if (const auto unit = DistanceUnitFromTableUnit(text))
            return {match.captured(1), unit};
        if (const auto unit = DistanceUnitFromOption(text))
            return {match.captured(1), unit};
    }
    return {name.trimmed(), std::nullopt};
}

DistanceUnit DistanceColumnUnit(const Table& table, int column,
                                const std::optional<DistanceUnit>& option) {
    if (option)
        return *option;
    const TableColumn& col = table.Columns[size_t(column)];
    const QString file = OneLineText(QFileInfo(table.Path).fileName());
    // A blank unit falls through to the name; a unit that is given but not known stops the import.
    if (!col.Unit.trimmed().isEmpty()) {
        if (const auto unit = DistanceUnitFromTableUnit(col.Unit))
            return *unit;
        throw ImportError(QStringLiteral("The distances of column %1 in %2 are in '%3', which a "
                                         "set file cannot hold; it takes %4. Convert the column "
                                         "or, if the unit is misnamed, give it with --unit.")
                              .arg(OneLineText(col.Name), file, OneLineText(col.Unit), UnitNames));
    }
    if (const auto unit = SplitUnitFromName(col.Name).Unit)
        return *unit;
    throw ImportError(QStringLiteral("Column %1 in %2 does not say the unit of its distances. "
                                     "Give it with --unit (%3).")
                          .arg(OneLineText(col.Name), file, UnitNames));
}

double DistanceFromRedshift(double redshift, double hubbleConstant) {
    // With z = 0.01 and H0 = 70 this gives 299792.458 × 0.01 / 70 ≈ 42.8 Mpc.
    return SpeedOfLightKmPerS * redshift / hubbleConstant;
}

// A modulus of 30 gives 10^(6 - 5) = 10 Mpc.
double DistanceFromModulus(double modulus) {
    // d = 10^(mu / 5 + 1) pc = 10^(mu / 5 - 5) Mpc
    return std::pow(10.0, modulus / 5.0 - 5.0);
}

} // namespace orvanta::import

/*
 * Decides which columns of an imported table hold the position, distance, name, magnitude and
 * colour-by values, and which optional columns the user named. FindColumns makes the choices in a
 * fixed order, positions first, so a missing position is reported before a missing distance. Each
 * automatic choice asks ByUcd about the column's UCD first and falls back to ByName with lists of
 * usual names. Any column the user names goes through Named instead and must match. Failures throw
 * an ImportError that lists the table's columns and, through Missing, the options that would pick
 * the column.
 */
#include "ColumnFinder.h"

#include "DistanceSources.h"
#include "ImportError.h"
#include "InputFiles.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <initializer_list>

namespace orvanta::import {

namespace {

using Names = std::initializer_list<const char*>;

// The names each column is usually given, in order of preference; compared ignoring case.
const Names RaNames = {"RA",      "RAJ2000",  "_RAJ2000", "RA_ICRS", "ALPHA_J2000",
                       "RAB1950", "_RAB1950", "RAdeg",    "RA_J2000"};
const Names DecNames = {"DE",      "DEJ2000",  "_DEJ2000", "DE_ICRS", "DELTA_J2000",
                        "DEB1950", "_DEB1950", "Dec",      "DEdeg",   "DEC_J2000"};
const Names GlonNames = {"GLON", "_Glon"};
const Names GlatNames = {"GLAT", "_Glat"};
const Names SglNames = {"SGL", "SGLON", "_SGL"};
const Names SgbNames = {"SGB", "SGLAT", "_SGB"};
// DistanceByName also accepts these names with a unit appended to them.
const Names DistanceNames = {"Dist", "D", "Distance"};
const Names ModulusNames = {"DM", "m-M", "(m-M)", "DistMod"};
const Names RedshiftNames = {"z", "Redshift"};
const Names NameNames = {"Name", "MAIN_ID", "ID"};
const Names MagnitudeNames = {"mag",  "Vmag", "Bmag", "BTmag", "Btot", "Kmag",
                              "Gmag", "Rmag", "Imag", "Jmag",  "Hmag"};
const Names MorphologyNames = {"MType", "Morph", "morph_type", "Morphology"};

// Only the file name, made one line, so that messages stay short.
QString FileName(const Table& table) {
    return OneLineText(QFileInfo(table.Path).fileName());
}

// A UCD's words, lower case: "pos.eq.ra;meta.main" gives {"pos.eq.ra", "meta.main"}.
QStringList UcdWords(const TableColumn& column) {
    // The UCD is lowered here, so the primary words passed to ByUcd must be in lower case.
    return column.Ucd.trimmed().toLower().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The column whose UCD starts with `primary` (the word that says what it holds), those
// marked meta.main first: a table may carry several positions and marks its own.
std::optional<int> ByUcd(const Table& table, const char* primary, bool prefixOnly = false,
                         bool mainOnly = false) {
    std::optional<int> first;
    for (int i = 0; i < int(table.Columns.size()); ++i) {
        const QStringList words = UcdWords(table.Columns[size_t(i)]);
        if (words.isEmpty())
            continue;
        const QString word = words.first().trimmed();
        // prefixOnly lets one word also match the longer words that extend it, as the redshift
        // search does with "src.redshift".
        const bool matches =
            prefixOnly ? word.startsWith(QLatin1String(primary)) : word == QLatin1String(primary);
        if (!matches)
            continue;
        // A meta.main column returns at once; otherwise the leftmost match is kept in case no
        // column is marked main.
        if (words.contains(QStringLiteral("meta.main")))
            return i;
        if (!first)
            first = i;
    }
    // mainOnly drops the leftmost fallback, so the name search can look for the main identifier
    // first.
    return mainOnly ? std::nullopt : first;
}

// A column name without a trailing unit of degrees: "ra_j2000_deg", "RA (deg)", "DE[deg]".
QString WithoutDegrees(const QString& name) {
    // Example: "ra_j2000_deg" loses "_deg" and then matches "RA_J2000". Only one unit at the very
    // end is removed.
    static const QRegularExpression unit(QStringLiteral("[_ ]?(\\(deg\\)|\\[deg\\]|deg)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return QString(name).remove(unit);
}

// The usual names first as they stand, then with a unit of degrees taken off the column's
// name, so that an exact name always wins.
std::optional<int> ByName(const Table& table, Names names) {
    // Both passes try the names in order of preference and, for each name, the columns from the
    // left. So "RA" beats "RAJ2000" wherever the two stand, and any exact match beats a stripped
    // one.
    for (const bool strip : {false, true}) {
        for (const char* name : names) {
            for (int i = 0; i < int(table.Columns.size()); ++i) {
                // Column names are trimmed before comparing, and letter case is ignored.
                const QString column = table.Columns[size_t(i)].Name.trimmed();
                if ((strip ? WithoutDegrees(column) : column)
                        .compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    return i;
            }
        }
    }
    return std::nullopt;
}

// A distance column may carry its unit in its name: "dist_kpc", "Dist (Mpc)", "D[Mpc]".
std::optional<int> DistanceByName(const Table& table) {
    if (const auto plain = ByName(table, DistanceNames))
        return plain;
    for (int i = 0; i < int(table.Columns.size()); ++i) {
        // This second pass looks only at columns whose name carries a unit; plain distance names
        // were already handled above.
        const NameWithUnit split = SplitUnitFromName(table.Columns[size_t(i)].Name);
        if (!split.Unit)
            continue;
        for (const char* name : DistanceNames) {
            if (split.Base.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return std::nullopt;
}

std::optional<int> Found(std::optional<int> byUcd, std::optional<int> byName) {
    // A UCD match always beats a name match.
    return byUcd ? byUcd : byName;
}

// The column an option names: its exact name, or else the one name that matches it
// ignoring case.
int Named(const Table& table, const QString& name, const char* option) {
    std::optional<int> loose;
    int looseCount = 0;
    for (int i = 0; i < int(table.Columns.size()); ++i) {
        const QString& columnName = table.Columns[size_t(i)].Name;
        // An exact, case-sensitive match wins at once, even when other columns match loosely.
        if (columnName == name)
            return i;
        if (columnName.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            loose = i;
            ++looseCount;
        }
    }
    // Two columns that differ only in case or blanks make the loose match ambiguous, and the
    // option is refused.
    if (looseCount == 1)
        return *loose;
    // Example message: "t.csv has no column "dist" (--distance dist). Its columns: ...".
    throw ImportError(
        QStringLiteral("%1 has no column \"%2\" (%3 %2). Its columns: %4.")
            .arg(FileName(table), OneLineText(name), QLatin1String(option), ColumnList(table)));
}

std::optional<int> Override(const Table& table, const QString& name, const char* option) {
    // An empty option means it was not given. Any other name either resolves or throws, so a given
    // option never yields nullopt.
    if (name.isEmpty())
        return std::nullopt;
    return Named(table, name, option);
}

// pickOptions: the options of the first way the message offers to pick the column.
[[noreturn]] void Missing(const Table& table, const QString& what, const QString& pick,
                          const QStringList& pickOptions) {
    // pickOptions travel with the error, apart from its text.
    throw ImportError(QStringLiteral("No %1 found in %2. Its columns: %3. %4")
                          .arg(what, FileName(table), ColumnList(table), pick),
                      pickOptions);
}

struct PositionPair {
    PositionKind Kind;
    std::optional<int> Longitude;
    std::optional<int> Latitude;
};

// Longitude and latitude are searched independently, so a pair may come back with one side
// missing.
PositionPair Convention(const Table& table, PositionKind kind) {
    switch (kind) {
    case PositionKind::Equatorial:
        return {kind, Found(ByUcd(table, "pos.eq.ra"), ByName(table, RaNames)),
                Found(ByUcd(table, "pos.eq.dec"), ByName(table, DecNames))};
    case PositionKind::Galactic:
        return {kind, Found(ByUcd(table, "pos.galactic.lon"), ByName(table, GlonNames)),
                Found(ByUcd(table, "pos.galactic.lat"), ByName(table, GlatNames))};
    case PositionKind::Supergalactic:
        break;
    }
    return {kind, Found(ByUcd(table, "pos.supergalactic.lon"), ByName(table, SglNames)),
            Found(ByUcd(table, "pos.supergalactic.lat"), ByName(table, SgbNames))};
}

std::optional<PositionKind> KindOfFrame(const std::optional<SkyFrame>& frame) {
    if (!frame)
        return std::nullopt;
    if (*frame == SkyFrame::Galactic)
        return PositionKind::Galactic;
    if (*frame == SkyFrame::Supergalactic)
        return PositionKind::Supergalactic;
    // Any frame other than galactic or supergalactic counts as equatorial.
    return PositionKind::Equatorial;
}

const QString PositionPick = QStringLiteral(
    "Pick them with --ra COLUMN --dec COLUMN, or with --lon COLUMN --lat COLUMN and --frame "
    "galactic or supergalactic.");

void ChoosePositions(const Table& table, const ImportOptions& options, ColumnChoice& choice) {
    const bool equatorialGiven = !options.RaColumn.isEmpty() || !options.DecColumn.isEmpty();
    const bool otherGiven = !options.LonColumn.isEmpty() || !options.LatColumn.isEmpty();
    // Mixing the two option pairs is refused before any column is looked at.
    if (equatorialGiven && otherGiven)
        throw ImportError(
            QStringLiteral("Give either --ra and --dec or --lon and --lat, not both."));
    const std::optional<PositionKind> frameKind = KindOfFrame(options.Frame);
    if (equatorialGiven && frameKind && *frameKind != PositionKind::Equatorial)
        throw ImportError(QStringLiteral("--ra and --dec name equatorial columns; a galactic or "
                                         "supergalactic --frame takes --lon and --lat."));
    if (otherGiven && frameKind == PositionKind::Equatorial)
        throw ImportError(QStringLiteral("--lon and --lat name galactic or supergalactic columns; "
                                         "an equatorial --frame takes --ra and --dec."));

    PositionPair pair{PositionKind::Equatorial, std::nullopt, std::nullopt};
    // When the user says anything about positions, only that kind is searched. Named columns then
    // replace what the conventions found, one side at a time, so "--ra X" alone still finds the
    // declination by convention.
    if (equatorialGiven || otherGiven || frameKind) {
        PositionKind kind = frameKind.value_or(PositionKind::Equatorial);
        if (otherGiven && !frameKind) // --lon/--lat alone: the table's frame, galactic if unsaid
            kind = table.Frame && table.Frame->Frame == SkyFrame::Supergalactic
                       ? PositionKind::Supergalactic
                       : PositionKind::Galactic;
        pair = Convention(table, kind);
        const bool eq = kind == PositionKind::Equatorial;
        if (auto given =
                Override(table, eq ? options.RaColumn : options.LonColumn, eq ? "--ra" : "--lon"))
            pair.Longitude = given;
        if (auto given =
                Override(table, eq ? options.DecColumn : options.LatColumn, eq ? "--dec" : "--lat"))
            pair.Latitude = given;
    } else {
        // With no options, the kinds are tried in this order and the first that yields even one
        // column is kept. A table with a right ascension but no declination therefore reports the
        // missing declination instead of falling through to galactic columns.
        for (const PositionKind kind :
             {PositionKind::Equatorial, PositionKind::Galactic, PositionKind::Supergalactic}) {
            pair = Convention(table, kind);
            if (pair.Longitude || pair.Latitude)
                break;
        }
    }
    const bool eq = pair.Kind == PositionKind::Equatorial;
    // When neither column is found, the message offers both ways of picking and points at --ra.
    if (!pair.Longitude && !pair.Latitude)
        Missing(table, QStringLiteral("position columns"), PositionPick,
                {QStringLiteral("--ra"), QStringLiteral("--dec")});
    if (!pair.Longitude)
        Missing(table,
                eq ? QStringLiteral("right ascension column") : QStringLiteral("longitude column"),
                eq ? QStringLiteral("Pick one with --ra COLUMN.")
                   : QStringLiteral("Pick one with --lon COLUMN."),
                {eq ? QStringLiteral("--ra") : QStringLiteral("--lon")});
    if (!pair.Latitude)
        Missing(table,
                eq ? QStringLiteral("declination column") : QStringLiteral("latitude column"),
                eq ? QStringLiteral("Pick one with --dec COLUMN.")
                   : QStringLiteral("Pick one with --lat COLUMN."),
                {eq ? QStringLiteral("--dec") : QStringLiteral("--lat")});
    // Both sides are set by this point, because Missing never returns.
    choice.Positions = pair.Kind;
    choice.Longitude = *pair.Longitude;
    choice.Latitude = *pair.Latitude;
}

void ChooseDistance(const Table& table, const ImportOptions& options, ColumnChoice& choice) {
    // Counts how many of the three distance options are set.
    const int given = int(!options.DistanceColumn.isEmpty()) +
                      int(!options.DistModColumn.isEmpty()) +
                      int(!options.RedshiftColumn.isEmpty());
    if (given > 1)
        throw ImportError(QStringLiteral("Give only one of --distance, --distmod and --redshift."));
    // The options are tried in the same order as the automatic search below; the check above
    // leaves at most one of them set.
    if (auto column = Override(table, options.DistanceColumn, "--distance")) {
        choice.Distances = DistanceKind::Distance;
        choice.Distance = *column;
        return;
    }
    if (auto column = Override(table, options.DistModColumn, "--distmod")) {
        choice.Distances = DistanceKind::Modulus;
        choice.Distance = *column;
        return;
    }
    if (auto column = Override(table, options.RedshiftColumn, "--redshift")) {
        choice.Distances = DistanceKind::Redshift;
        choice.Distance = *column;
        return;
    }
    // A measured distance is better than one from the Hubble law, so it comes first.
    if (auto column = Found(ByUcd(table, "pos.distance"), DistanceByName(table))) {
        choice.Distances = DistanceKind::Distance;
        choice.Distance = *column;
    } else if (auto modulus =
                   Found(ByUcd(table, "phot.mag.distmod"), ByName(table, ModulusNames))) {
        choice.Distances = DistanceKind::Modulus;
        choice.Distance = *modulus;
    } else if (auto redshift =
                   Found(ByUcd(table, "src.redshift", true), ByName(table, RedshiftNames))) {
        choice.Distances = DistanceKind::Redshift;
        choice.Distance = *redshift;
    } else {
        // Missing throws, so choice.Distance is always set when this function returns.
        Missing(table,
                QStringLiteral("distance column (a distance, a distance modulus or a redshift)"),
                QStringLiteral("Pick one with --distance COLUMN, --distmod COLUMN or "
                               "--redshift COLUMN."),
                {QStringLiteral("--distance")});
    }
}

} // namespace

QString ColumnList(const Table& table) {
    constexpr int MaxListed = 60;
    QStringList names;
    for (const TableColumn& column : table.Columns) {
        // Example: with 75 columns, 60 names are listed, followed by "and 15 more".
        if (names.size() == MaxListed) {
            names << QStringLiteral("and %1 more").arg(table.Columns.size() - MaxListed);
            break;
        }
        names << OneLineText(column.Name);
    }
    // A table with no columns is described as "none".
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

ColumnChoice FindColumns(const Table& table, const ImportOptions& options) {
    ColumnChoice choice;
    // Positions come first, so their errors are reported before any error about distance.
    ChoosePositions(table, options, choice);
    ChooseDistance(table, options, choice);
    // Many columns are identifiers of some kind; the main one, or a column called a name,
    // is the galaxy's name before any other.
    if (!options.NameColumn.isEmpty())
        choice.Name = Override(table, options.NameColumn, "--name");
    else
        choice.Name = Found(Found(ByUcd(table, "meta.id", false, true), ByName(table, NameNames)),
                            ByUcd(table, "meta.id"));
    // The magnitude is optional: with no option and no match it stays empty, and no error is
    // raised.
    choice.Magnitude = options.MagnitudeColumn.isEmpty()
                           ? Found(ByUcd(table, "phot.mag"), ByName(table, MagnitudeNames))
                           : Override(table, options.MagnitudeColumn, "--mag");
    // One colour for all leaves nothing to colour by.
    if (!options.ColourByColumn.isEmpty())
        choice.ColourBy = Override(table, options.ColourByColumn, "--colour-by");
    else if (!options.Colour)
        choice.ColourBy = Found(ByUcd(table, "src.morph.type"), ByName(table, MorphologyNames));
    // A column label rule needs its column, so Named is used directly and throws when the name
    // does not resolve.
    if (options.Labels.Rule == LabelRule::Kind::Column)
        choice.Labels = Named(table, options.Labels.Column, "--labels column:");
    // Type and ids columns come only from options; no search by UCD or name is made for them.
    choice.Type = Override(table, options.TypeColumn, "--type");
    choice.Ids = Override(table, options.IdsColumn, "--ids");
    return choice;
}

} // namespace orvanta::import

/*
 * Turns a table into an ImportedSet: the set's contents plus a summary of what happened.
 * ConvertTable finds the columns and checks the options, then reads every row into a Candidate or
 * records why it cannot be placed. KeepRows picks at most MaxGalaxies of the candidates, and one
 * record is built per kept row, in that order. Colours, labels, row details, title, view and
 * header lines are filled in afterwards, each writing into the same SetFileContents. ColourRecords
 * and the label choice index s.Records by position, so they must follow the loop that builds it.
 */
#include "TableConversion.h"

#include "AngleText.h"
#include "ColourLegend.h"
#include "ColumnFinder.h"
#include "DistanceSources.h"
#include "DistanceUnits.h"
#include "ImportError.h"
#include "InputFiles.h"
#include "InputFrame.h"
#include "LabelChoice.h"
#include "NumberText.h"
#include "RowProblems.h"
#include "RowRanking.h"
#include "SetFileDetails.h"
#include "SetWords.h"
#include "SkyFrames.h"
#include "ViewDefaults.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace orvanta::import {

namespace {

// Redshifts above this give poor distances by the Hubble law.
constexpr double HubbleLawLimit = 0.1;

// Distances computed from a redshift or a modulus carry no more than twelve meaningful
// digits; rounding them keeps the set file's numbers short ("3597.509496", not
// "3597.5094959999997").
double Rounded(double value) {
    // The value goes through text: twelve significant digits are printed and read back.
    return QString::number(value, 'g', 12).toDouble();
}

// A row that can be placed, before it is converted.
struct Candidate {
    // This index into table.Rows lets later steps go back to the row's other cells.
    int Row = 0; // index into the table's rows
    SkyPosition Position;
    double Distance = 0;
    std::optional<double> Magnitude;
};

// What the loop over the rows needs to know, found once.
struct Reading {
    // These are references, so a Reading must not outlive the table and options it was made from.
    const Table& table;
    const ImportOptions& options;
    ColumnChoice columns;
    // This stays Mpc unless the distance column holds plain distances; a modulus or a redshift
    // gives Mpc.
    DistanceUnit unit = DistanceUnit::Mpc;
    bool raInHours = false;
};

QString Cell(const TableRow& row, int column) {
    // A row shorter than the table's columns reads as an empty cell there.
    return column < row.Values.size() ? row.Values[column] : QString();
}

QString FileName(const Table& table) {
    return OneLineText(QFileInfo(table.Path).fileName());
}

QString ColumnName(const Table& table, int column) {
    return OneLineText(table.Columns[size_t(column)].Name);
}

SkySystem SystemOf(SkyFrame frame) {
    if (frame == SkyFrame::Galactic)
        return SkySystem::Galactic;
    if (frame == SkyFrame::Supergalactic)
        return SkySystem::Supergalactic;
    // ICRS, FK5 and FK4 frames all show as equatorial.
    return SkySystem::Equatorial;
}

// The distance of a row in the set's unit, or what is wrong with its value.
std::optional<double> RowDistance(const Reading& r, const TableRow& row, RowProblems& problems,
                                  double& largestRedshift, int& highRedshifts) {
    const int column = r.columns.Distance;
    const std::optional<double> value = ParseNumber(Cell(row, column));
    // NaN and infinities count as not a number.
    if (!value || !std::isfinite(*value)) {
        problems.Add(row, column, QStringLiteral("is not a number"));
        return std::nullopt;
    }
    double distance = *value;
    switch (r.columns.Distances) {
    case DistanceKind::Distance:
        // Zero is accepted; only a negative value is refused.
        if (distance < 0) {
            problems.Add(row, column, QStringLiteral("is a negative distance"));
            return std::nullopt;
        }
        break;
    case DistanceKind::Modulus:
        // Any modulus is taken, negative ones too.
        distance = Rounded(DistanceFromModulus(*value));
        break;
    case DistanceKind::Redshift:
        if (*value < 0) {
            problems.Add(
                row, column,
                QStringLiteral("is a blueshift, which gives no distance by the Hubble law"));
            return std::nullopt;
        }
        distance = Rounded(DistanceFromRedshift(*value, r.options.HubbleConstant));
        // A row above the limit is still kept; it only adds to the count and to the largest value
        // for one warning.
        if (*value > HubbleLawLimit) {
            ++highRedshifts;
            largestRedshift = std::max(largestRedshift, *value);
        }
        break;
    }
    // The viewer leaves out a galaxy too far to compute in its smallest unit; say so here,
    // with the row, instead.
    double inAu = 0;
    ConvertDistance(distance, r.unit, DistanceUnit::AU, inAu);
    // The distance is converted to AU from r.unit, which is Mpc for a modulus or a redshift. The
    // result must be finite and at most a quarter of the largest double, or the row is refused.
    if (!std::isfinite(inAu) || inAu > std::numeric_limits<double>::max() / 4) {
        problems.Add(row, column, QStringLiteral("is too far to place"));
        return std::nullopt;
    }
    return distance;
}

std::optional<Candidate> ReadRow(const Reading& r, int index, RowProblems& problems,
                                 double& largestRedshift, int& highRedshifts) {
    const TableRow& row = r.table.Rows[size_t(index)];
    const bool equatorial = r.columns.Positions == PositionKind::Equatorial;
    // Longitude, latitude, then distance: the first that fails is the row's only reported problem,
    // and the rest are not read. So a row with a bad longitude adds nothing to the redshift count.
    const AngleReading lon =
        ReadAngle(Cell(row, r.columns.Longitude),
                  equatorial ? AngleColumn::RightAscension : AngleColumn::Longitude, r.raInHours);
    if (!lon.Degrees) {
        problems.Add(row, r.columns.Longitude, lon.Problem);
        return std::nullopt;
    }
    const AngleReading lat =
        ReadAngle(Cell(row, r.columns.Latitude),
                  equatorial ? AngleColumn::Declination : AngleColumn::Latitude, false);
    if (!lat.Degrees) {
        problems.Add(row, r.columns.Latitude, lat.Problem);
        return std::nullopt;
    }
    const std::optional<double> distance =
        RowDistance(r, row, problems, largestRedshift, highRedshifts);
    if (!distance)
        return std::nullopt;
    Candidate c{index, {*lon.Degrees, *lat.Degrees}, *distance, std::nullopt};
    if (r.columns.Magnitude) {
        // A magnitude that does not parse, or is not finite, leaves the row without one rather
        // than making it bad.
        const auto magnitude = ParseNumber(Cell(row, *r.columns.Magnitude));
        if (magnitude && std::isfinite(*magnitude))
            c.Magnitude = magnitude;
    }
    return c;
}

void CheckOptions(const Reading& r) {
    const ImportOptions& o = r.options;
    // This is written as !(> 0) so that NaN fails too; isfinite refuses infinity.
    if (!(o.HubbleConstant > 0) || !std::isfinite(o.HubbleConstant))
        throw ImportError(QStringLiteral("--h0 must be a positive number of km/s/Mpc."));
    if (o.Colour && (!o.ColourByColumn.isEmpty() || !o.ColourMap.empty()))
        throw ImportError(
            QStringLiteral("--colour gives every galaxy one colour; it cannot go with "
                           "--colour-by or --colour-map."));
    if (!o.ColourMap.empty() && !r.columns.ColourBy)
        throw ImportError(QStringLiteral("--colour-map needs a column to colour by, and %1 has no "
                                         "morphological type column. Pick one with --colour-by "
                                         "COLUMN. Its columns: %2.")
                              .arg(FileName(r.table), ColumnList(r.table)));
    if (o.Keep == KeepRule::Brightest && !r.columns.Magnitude)
        throw ImportError(
            QStringLiteral("--keep brightest needs a magnitude column, and none was "
                           "found in %1. Pick one with --mag COLUMN. Its columns: %2.")
                .arg(FileName(r.table), ColumnList(r.table)));
}

QString PlaceText(const Table& table, const TableRow& row) {
    return QStringLiteral("%1 %2 %3")
        .arg(FileName(table), table.PlacesAreLines ? QStringLiteral("line") : QStringLiteral("row"))
        .arg(row.Place);
}

// This never returns. An empty table and a table whose every row failed get different messages;
// the second includes the report of each row's problem.
[[noreturn]] void NothingToPlace(const Table& table, const RowProblems& problems) {
    if (table.Rows.empty())
        throw ImportError(QStringLiteral("%1 holds no rows, so there is no galaxy to import.")
                              .arg(FileName(table)));
    throw ImportError(QStringLiteral("None of the %1 rows of %2 can be placed:\n%3")
                          .arg(table.Rows.size())
                          .arg(FileName(table), problems.Report().join(QLatin1Char('\n'))));
}

QString SystemDescription(SkySystem system) {
    switch (system) {
    case SkySystem::Equatorial:
        return QStringLiteral("FK4 B1950 equatorial");
    case SkySystem::Galactic:
        return QStringLiteral("galactic");
    case SkySystem::Supergalactic:
        break;
    }
    return QStringLiteral("supergalactic");
}

QString DistanceDescription(const Reading& r) {
    QString unit;
    DistanceUnitName(r.unit, unit);
    const QString column = ColumnName(r.table, r.columns.Distance);
    switch (r.columns.Distances) {
    case DistanceKind::Distance:
        return QStringLiteral("Distances: column %1, in %2").arg(column, unit);
    case DistanceKind::Modulus:
        return QStringLiteral("Distances: from the distance modulus in column %1, in Mpc")
            .arg(column);
    case DistanceKind::Redshift:
        break;
    }
    return QStringLiteral(
               "Distances: from the redshift in column %1 by the Hubble law with H0 = %2 "
               "km/s/Mpc, in Mpc")
        .arg(column)
        .arg(r.options.HubbleConstant);
}

void ColourRecords(const Reading& r, const std::vector<Candidate>& kept, SetFileContents& s) {
    const ImportOptions& o = r.options;
    // One colour sets the header default as well as every record, and adds no legend. Notes[1] is
    // the colour line here and below; the label choice fills Notes[0].
    if (o.Colour) {
        s.DefaultColour = *o.Colour;
        for (SetRecord& record : s.Records)
            record.Colour = *o.Colour;
        s.Notes[1] = QStringLiteral("Every galaxy %1").arg(ColourName(*o.Colour));
        return;
    }
    if (!r.columns.ColourBy)
        return; // every record keeps Default, the header's colour
    std::vector<QString> values;
    values.reserve(kept.size());
    // One trimmed value per kept row, in kept order, so colouring.Colours[i] and values[i] belong
    // to s.Records[i].
    for (const Candidate& c : kept)
        values.push_back(Cell(r.table.Rows[size_t(c.Row)], *r.columns.ColourBy).trimmed());
    const Colouring colouring = ColourByValues(values, o.ColourMap, o.LegendCounts);
    for (size_t i = 0; i < kept.size(); ++i) {
        s.Records[i].Colour = colouring.Colours[i];
        // The value itself becomes the record's note, with the column's name as caption.
        s.Records[i].Note = values[i];
    }
    s.Legend = colouring.Legend;
    s.RecordNoteCaption = ColumnName(r.table, *r.columns.ColourBy);
    s.Notes[1] = QStringLiteral("Colours by column %1").arg(s.RecordNoteCaption);
}

// "4250 galaxies of 4262 rows; 12 rows with bad values left out"
QString RowsText(const ImportSummary& summary) {
    QString text = QStringLiteral("%1 galaxies of %2 rows").arg(summary.Galaxies).arg(summary.Rows);
    // Each extra part appears only when its count is above zero.
    if (summary.BadRows > 0)
        text += QStringLiteral("; %1 with bad values left out").arg(summary.BadRows);
    if (summary.LeftOut > 0)
        text += QStringLiteral("; %1 more left out, as a set holds %2")
                    .arg(summary.LeftOut)
                    .arg(MaxGalaxies);
    return text;
}

} // namespace

ImportedSet ConvertTable(const Table& table, const ImportOptions& options) {
    // The columns must be found before CheckOptions, which asks whether colour-by and magnitude
    // columns exist.
    Reading r{table, options, FindColumns(table, options)};
    CheckOptions(r);
    const FrameChoice frame = ChooseFrame(table, r.columns, options.Frame);
    // Unless the options say otherwise, the shown system follows the table's frame and the records
    // use the shown system. For example, an ICRS table gives FK4 B1950 equatorial records.
    const SkySystem shown = options.DisplaySystem.value_or(SystemOf(frame.Frame));
    const SkySystem system = options.RecordSystem.value_or(shown);
    if (r.columns.Distances == DistanceKind::Distance)
        r.unit = DistanceColumnUnit(table, r.columns.Distance, options.Unit);
    // Right ascension is read as hours only for equatorial positions whose column unit says hours.
    r.raInHours = r.columns.Positions == PositionKind::Equatorial &&
                  UnitMeansHours(table.Columns[size_t(r.columns.Longitude)].Unit);

    RowProblems problems(table, options.Strict);
    std::vector<Candidate> candidates;
    candidates.reserve(table.Rows.size());
    double largestRedshift = 0;
    int highRedshifts = 0;
    for (int i = 0; i < int(table.Rows.size()); ++i) {
        if (auto c = ReadRow(r, i, problems, largestRedshift, highRedshifts))
            candidates.push_back(*c);
    }
    if (candidates.empty())
        NothingToPlace(table, problems);

    std::vector<RankedRow> ranked;
    ranked.reserve(candidates.size());
    for (const Candidate& c : candidates)
        ranked.push_back({c.Distance, c.Magnitude});
    std::vector<Candidate> kept;
    // KeepRows returns indices into candidates, which ranked mirrors one for one; kept takes the
    // order it returns.
    for (const size_t i : KeepRows(ranked, options.Keep, MaxGalaxies))
        kept.push_back(candidates[i]);

    ImportedSet result;
    ImportSummary& summary = result.Summary;
    // Rows counts every table row, readable or not.
    summary.Rows = int(table.Rows.size());
    summary.BadRows = problems.Count();
    summary.BadRowReport = problems.Report();
    // LeftOut counts rows that read well but did not fit; BadRows counts those that did not read.
    summary.LeftOut = int(candidates.size() - kept.size());
    summary.Galaxies = int(kept.size());
    if (highRedshifts > 0)
        summary.Warnings << QStringLiteral("%1 galaxies have a redshift above %2 (up to %3), where "
                                           "the Hubble law is a poor distance.")
                                .arg(highRedshifts)
                                .arg(HubbleLawLimit)
                                .arg(largestRedshift);
    if (!r.columns.Name)
        summary.Warnings << QStringLiteral("No name column found in %1: the galaxies have no names "
                                           "(pick one with --name COLUMN).")
                                .arg(FileName(table));

    SetFileContents& s = result.Contents;
    s.InputSystem = system;
    s.DisplaySystem = shown;
    // Modulus and redshift distances are in Mpc, so the header says Mpc for them.
    s.InputUnit = r.columns.Distances == DistanceKind::Distance ? r.unit : DistanceUnit::Mpc;
    r.unit = s.InputUnit;
    for (const Candidate& c : kept) {
        const TableRow& row = table.Rows[size_t(c.Row)];
        const SkyPosition p = ConvertPosition(c.Position, frame.Frame, system);
        SetRecord record;
        record.Name = r.columns.Name ? Cell(row, *r.columns.Name).trimmed() : QString();
        // ConvertPosition gives degrees, with longitude in 0..360, but equatorial records take
        // hours, so 180 degrees becomes 12 h.
        record.Longitude = system == SkySystem::Equatorial ? p.Longitude / 15 : p.Longitude;
        record.Latitude = p.Latitude;
        record.Distance = c.Distance;
        record.Source = PlaceText(table, row);
        s.Records.push_back(record);
    }
    ColourRecords(r, kept, s);

    std::vector<RankedRow> keptRanks;
    // This is rebuilt from kept rather than ranked, so the label policies line up with s.Records.
    for (const Candidate& c : kept)
        keptRanks.push_back({c.Distance, c.Magnitude});
    const LabelPlan labels =
        ChooseLabels(keptRanks, options.Labels, r.columns.Magnitude.has_value());
    for (size_t i = 0; i < kept.size(); ++i)
        s.Records[i].LabelPolicy = labels.Policies[i];
    s.LabelsOn = labels.LabelsOn;
    s.Notes[0] = labels.Note;
    std::vector<int> keptRows;
    for (const Candidate& c : kept)
        keptRows.push_back(c.Row);
    // This runs after colouring and labels, so what it sets from the rows is not overwritten by
    // them.
    ApplyRowDetails(table, r.columns, keptRows, s);

    // completeBaseName keeps all but the last suffix: galaxies.v2.csv gives galaxies.v2. A title
    // of only blanks falls back to Imported galaxies.
    s.Title = options.Title.isEmpty() ? QFileInfo(table.Path).completeBaseName() : options.Title;
    if (s.Title.trimmed().isEmpty())
        s.Title = QStringLiteral("Imported galaxies");
    s.SecondGridOn = options.SecondGrid;
    // This is called once the records, units and systems are in place, since it is handed the
    // whole contents.
    const ViewChoice view = ChooseView(s, options);
    s.DisplayUnit = view.DisplayUnit;
    s.CameraZ = view.CameraZ;
    s.GridRaise = view.GridRaise;

    const QString lon = ColumnName(table, r.columns.Longitude);
    const QString lat = ColumnName(table, r.columns.Latitude);
    // Four lines for people, the number the header layout has room for; the last one says where
    // values start.
    s.About = {
        QStringLiteral("Orvanta galaxy set made by orvanta-import from %1").arg(FileName(table)),
        RowsText(summary),
        QStringLiteral("Positions: columns %1 and %2, %3 (%4), converted to %5")
            .arg(lon, lat, FrameName(frame.Frame), frame.Reason, SystemDescription(system)),
        DistanceDescription(r) + QStringLiteral("; values from column 30")};
    // This runs last, after every header line above has its default, so the options' header
    // details apply to the finished header.
    ApplyHeaderDetails(options, s);
    return result;
}

} // namespace orvanta::import

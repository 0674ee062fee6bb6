/*
 * Fills in the parts of a set file that come from per-row columns and from header options, once
 * the records are built. ApplyRowDetails walks the records alongside the table rows they came
 * from, setting label policy, note and source, and renames the record captions. ApplyHeaderDetails
 * checks how often --about and --note were given, then copies each chosen header value over the
 * default.
 */
#include "SetFileDetails.h"

#include "ImportError.h"
#include "InputFiles.h"
#include "RowProblems.h"


namespace orvanta::import {

namespace {

QString Cell(const TableRow& row, int column) {
    return column < row.Values.size() ? row.Values[column].trimmed() : QString();
}

ShowPolicy LabelPolicy(const Table& table, const TableRow& row, int column) {
    // An empty cell, or a row too short to reach the column, counts as follow. The words match in
    // any letter case.
    const QString word = Cell(row, column).toLower();
    if (word.isEmpty() || word == QLatin1String("follow"))
        return ShowPolicy::FollowToggle;
    if (word == QLatin1String("always"))
        return ShowPolicy::Always;
    // Any other word ends the import, with or without --strict.
    if (word == QLatin1String("never"))
        return ShowPolicy::Never;
    // Worded as the bad rows are: "table.csv line 17, column label: 'sometimes' is ...".
    throw ImportError(
        RowProblems(table, true).Message(row, column, "is not always, follow or never") + '.');
}

} // namespace

void ApplyRowDetails(const Table& table, const ColumnChoice& columns, const std::vector<int>& rows,
                     SetFileContents& contents) {
    if (columns.Type)
        contents.RecordNoteCaption = QStringLiteral("Type");
    if (columns.Ids)
        contents.RecordSourceCaption = QStringLiteral("Identifiers");
    // rows[i] is the table index of the row behind record i. The loop stops at the shorter of the
    // two lists.
    for (size_t i = 0; i < rows.size() && i < contents.Records.size(); ++i) {
        const TableRow& row = table.Rows[size_t(rows[i])];
        SetRecord& record = contents.Records[i];
        if (columns.Labels)
            record.LabelPolicy = LabelPolicy(table, row, *columns.Labels);
        if (columns.Type)
            record.Note = Cell(row, *columns.Type);
        if (columns.Ids)
            record.Source = Cell(row, *columns.Ids);
    }
    if (columns.Labels)
        contents.Notes[0] = QStringLiteral("Labels as column %1 says")
                                .arg(OneLineText(table.Columns[size_t(*columns.Labels)].Name));
}

void ApplyHeaderDetails(const ImportOptions& options, SetFileContents& contents) {
    if (options.About.size() > contents.About.size())
        throw ImportError(QStringLiteral("--about can be given at most %1 times: the header has "
                                         "%1 lines for people.")
                              .arg(contents.About.size()));
    if (options.Notes.size() > contents.Notes.size())
        throw ImportError(QStringLiteral("--note can be given at most %1 times: the header has %1 "
                                         "notes.")
                              .arg(contents.Notes.size()));
    if (!options.About.empty()) {
        for (size_t i = 0; i < contents.About.size(); ++i)
            contents.About[i] = i < options.About.size() ? options.About[i] : QString();
    }
    if (!options.Notes.empty()) {
        for (size_t i = 0; i < contents.Notes.size(); ++i)
            contents.Notes[i] = i < options.Notes.size() ? options.Notes[i] : QString();
    }
    if (!options.Map.trimmed().isEmpty())
        contents.Map = options.Map.trimmed();
    if (options.LinesOn)
        contents.LinesOn = *options.LinesOn;
    if (options.LabelsOn)
        contents.LabelsOn = *options.LabelsOn;
    // -8..8 as files write them; the step's index counts from the smallest.
    const auto step = [](int shown) { return SizeStep(shown + SizeStep::NeutralIndex); };
    // Adding the neutral index turns a size shown as 0 into the neutral step. Each step above or
    // below 0 moves one index away from it.
    if (options.SphereSize)
        contents.SphereStep = step(*options.SphereSize);
    if (options.LineWidth)
        contents.LineStep = step(*options.LineWidth);
    if (options.LabelSize)
        contents.LabelStep = step(*options.LabelSize);
}

} // namespace orvanta::import

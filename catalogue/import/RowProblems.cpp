/*
 * Collects the rows an import leaves out, each as a one-line message naming the file, line or row,
 * column and value. Add builds every message through Message and throws it at once under --strict.
 * Otherwise it keeps the first Shown messages and counts them all, and Report returns what was
 * kept.
 */
#include "RowProblems.h"

#include "ImportError.h"
#include "InputFiles.h"

#include <QFileInfo>

namespace orvanta::import {

namespace {

// A value quoted in a message stays one short line whatever the cell held.
QString QuotedValue(const QString& value) {
    constexpr int Longest = 60;
    QString shown = OneLineText(value);
    // An 80-character value is shown as its first 60 characters followed by "...".
    if (shown.size() > Longest)
        shown = shown.left(Longest) + QStringLiteral("...");
    return QStringLiteral("'%1'").arg(shown);
}

} // namespace

RowProblems::RowProblems(const Table& table, bool strict)
    : table_(table), fileName_(OneLineText(QFileInfo(table.Path).fileName())), strict_(strict) {}

QString RowProblems::Message(const TableRow& row, int column, const QString& problem) const {
    const QString where =
        QStringLiteral("%1 %2 %3, column %4")
            .arg(fileName_, table_.PlacesAreLines ? QStringLiteral("line") : QStringLiteral("row"))
            .arg(row.Place)
            .arg(OneLineText(table_.Columns[size_t(column)].Name));
    const QString value = column < row.Values.size() ? row.Values[column] : QString();
    // A blank or missing cell is reported as "no value" and the given problem is dropped, since
    // there is nothing to quote.
    if (value.trimmed().isEmpty())
        return QStringLiteral("%1: no value").arg(where);
    return QStringLiteral("%1: %2 %3").arg(where, QuotedValue(value), problem);
}

void RowProblems::Add(const TableRow& row, int column, const QString& problem) {
    const QString message = Message(row, column, problem);
    if (strict_)
        throw ImportError(message + QStringLiteral(" (--strict stops at the first bad row)"));
    if (count_ < Shown)
        messages_ << message;
    ++count_;
}

QStringList RowProblems::Report() const {
    QStringList report = messages_;
    // With 14 problems, the report holds 10 messages and then "... and 4 more rows left out".
    if (count_ > Shown)
        report << QStringLiteral("... and %1 more rows left out").arg(count_ - Shown);
    return report;
}

} // namespace orvanta::import

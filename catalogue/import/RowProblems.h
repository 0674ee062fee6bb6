// RowProblems.h - rows left out because a value they need is missing or unreadable.
//
// Each is told by file, line (or row), column and value:
//   table.csv line 17, column Dist: 'abc' is not a number
// The first ten are kept for showing and the rest only counted, so a table of a million
// bad rows costs no more than ten messages. Under --strict the first one is an error.
#pragma once

#include "Table.h"

#include <QString>
#include <QStringList>

namespace orvanta::import {

class RowProblems {
  public:
    static constexpr int Shown = 10;

    RowProblems(const Table& table, bool strict);

    // Records that `row` is left out because the value of `column` has `problem` ("is not a
    // number"). Raises an ImportError with the message under --strict.
    void Add(const TableRow& row, int column, const QString& problem);

    int Count() const { return count_; }
    // The first ten messages, then "... and 4 more rows left out" when there are more.
    QStringList Report() const;

    // "table.csv line 17, column Dist: 'abc' is not a number"
    QString Message(const TableRow& row, int column, const QString& problem) const;

  private:
    const Table& table_;
    QString fileName_;
    bool strict_;
    int count_ = 0;
    QStringList messages_;
};

} // namespace orvanta::import

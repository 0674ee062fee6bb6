// CSV: a header row of names, then one row per record. Fields in double quotes may hold the
// delimiter, line ends and doubled quotes (""); the delimiter is a comma, a semicolon (where
// the decimal sign is a comma) or a tab, told from the header row unless given.
#include "TableErrors.h"
#include "TableReaders.h"
#include "TableText.h"

namespace orvanta::import {

namespace {

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// The candidate found most often outside quotes in the first record; a tab wins a tie, as
// names hold commas more often than tabs. A single column has none: any will do.
char DetectDelimiter(QByteArrayView text) {
    int counts[3] = {0, 0, 0};
    const char candidates[3] = {'\t', ';', ','};
    bool quoted = false, started = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && IsLineEnd(c) && started)
            break;
        started = started || (c != ' ' && c != '\t' && !IsLineEnd(c));
        for (int i = 0; i < 3; ++i)
            counts[i] += !quoted && c == candidates[i];
    }
    int best = 2;
    for (int i = 1; i >= 0; --i)
        best = counts[i] >= counts[best] && counts[i] > 0 ? i : best;
    return candidates[best];
}

char ChosenDelimiter(QByteArrayView text, const QString& path, const TableReadOptions& options) {
    if (!options.Delimiter)
        return DetectDelimiter(text);
    const char16_t given = options.Delimiter->unicode();
    if (given == 0 || given > 0x7F || given == u'"' || given == u'\n' || given == u'\r')
        FailTable(path, QStringLiteral("'%1' cannot separate fields; give one ASCII character "
                                       "other than a quote")
                            .arg(*options.Delimiter));
    return static_cast<char>(given);
}

class CsvParser {
  public:
    CsvParser(QByteArrayView text, char delimiter, const QString& path)
        : text_(text), delimiter_(delimiter), path_(path) {}

    // The fields of the next record that is not a blank line, and the line it starts on;
    // false at the end of the text.
    // Only the first `keep` fields are stored and the rest counted, so that a line of a
    // million commas takes no memory before it is refused.
    bool NextRecord(QStringList& fields, std::int64_t& startLine, qsizetype& count,
                    qsizetype keep) {
        SkipBlankLines();
        if (pos_ >= text_.size())
            return false;
        startLine = line_;
        for (count = 1;; ++count) {
            QString field = ReadField();
            if (count <= keep)
                fields.append(std::move(field));
            if (pos_ < text_.size() && text_[pos_] == delimiter_) {
                ++pos_;
                continue;
            }
            EndLine();
            return true;
        }
    }

  private:
    bool IsSpace(char c) const { return (c == ' ' || c == '\t') && c != delimiter_; }

    void SkipSpaces() {
        while (pos_ < text_.size() && IsSpace(text_[pos_]))
            ++pos_;
    }

    void EndLine() {
        if (pos_ >= text_.size())
            return;
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
            ++pos_;
        ++pos_;
        ++line_;
    }

    void SkipBlankLines() {
        while (pos_ < text_.size()) {
            qsizetype at = pos_;
            while (at < text_.size() && IsSpace(text_[at]))
                ++at;
            if (at < text_.size() && !IsLineEnd(text_[at]))
                return;
            pos_ = at;
            EndLine();
        }
    }

    QString ReadField() {
        SkipSpaces();
        if (pos_ < text_.size() && text_[pos_] == '"')
            return ReadQuoted();
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] != delimiter_ && !IsLineEnd(text_[pos_]))
            ++pos_;
        qsizetype end = pos_;
        while (end > start && IsSpace(text_[end - 1]))
            --end;
        return QString::fromUtf8(text_.sliced(start, end - start));
    }

    // From the opening quote to the closing one, taken as it stands but for doubled quotes;
    // spaces around the quotes are dropped, anything else after the closing quote is an error.
    QString ReadQuoted() {
        const std::int64_t openedOn = line_;
        QByteArray value;
        qsizetype start = ++pos_;
        for (;;) {
            if (pos_ >= text_.size())
                FailAtLine(path_, openedOn, QStringLiteral("a quoted field does not end"));
            const char c = text_[pos_];
            if (c == '"') {
                value += text_.sliced(start, pos_ - start);
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    value += '"';
                    start = pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            if (c == '\n' || (c == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] != '\n')))
                ++line_;
            ++pos_;
        }
        SkipSpaces();
        if (pos_ < text_.size() && text_[pos_] != delimiter_ && !IsLineEnd(text_[pos_]))
            FailAtLine(path_, line_, QStringLiteral("text after the closing quote of a field"));
        return QString::fromUtf8(value);
    }

    QByteArrayView text_;
    char delimiter_;
    const QString& path_;
    qsizetype pos_ = 0;
    std::int64_t line_ = 1;
};

} // namespace

Table ReadCsvTable(const QByteArray& bytes, const QString& path, const TableReadOptions& options) {
    const QByteArrayView text = Utf8TableText(bytes, path);
    CsvParser parser(text, ChosenDelimiter(text, path, options), path);
    Table table;
    QStringList names;
    std::int64_t line = 0;
    qsizetype count = 0;
    if (!parser.NextRecord(names, line, count, options.MaxColumns))
        FailTable(path, QStringLiteral("the file has no header row, only blank lines"));
    CheckColumnCount(path, count, options);
    for (const QString& name : names)
        table.Columns.push_back(TableColumn{name, {}, {}, {}});
    TableRow row;
    while (parser.NextRecord(row.Values, row.Place, count, names.size())) {
        CheckRowCount(path, true, row.Place, std::int64_t(table.Rows.size()), options);
        if (count != names.size())
            FailAtLine(path, row.Place,
                       QStringLiteral("%1 where the header row has %2")
                           .arg(Counted(count, "field", "fields"),
                                Counted(names.size(), "name", "names")));
        table.Rows.push_back(std::move(row));
        row = TableRow{};
    }
    return table;
}

} // namespace orvanta::import

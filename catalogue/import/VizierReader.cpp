// VizieR's tab-separated downloads: "#" lines with notes about the query and the catalogue,
// then a row of names, a row of units, a row of dashes, and the data, all split by tabs.
// Values are padded with spaces to their column's width; the padding is not kept.
#include "DeclaredFrames.h"
#include "TableErrors.h"
#include "TableReaders.h"
#include "TableText.h"

#include <QHash>

namespace orvanta::import {

namespace {

QString Text(QByteArrayView bytes) {
    return QString::fromUtf8(bytes).trimmed();
}

bool IsBlank(QByteArrayView line) {
    return line.trimmed().isEmpty();
}

bool IsDashes(QByteArrayView line) {
    bool dash = false;
    for (const char c : line) {
        if (c != '-' && c != '\t' && c != ' ')
            return false;
        dash = dash || c == '-';
    }
    return dash;
}

// What the "#" lines before the names say about the columns and the frame.
struct VizierNotes {
    struct ColumnNote {
        QString Description, Ucd;
    };
    QHash<QString, ColumnNote> Columns;
    std::vector<std::optional<DeclaredFrame>> Frames;
    QString Equinox;

    void Take(QByteArrayView line) {
        const QStringList parts = QString::fromUtf8(line).split(QLatin1Char('\t'));
        const QString key = parts.front().trimmed();
        if (key == QLatin1String("#Coosys") && parts.size() >= 2)
            TakeFrame(parts.back());
        else if (key == QLatin1String("#Equinox") && parts.size() >= 2)
            Equinox = parts.at(1).trimmed();
        else if (key == QLatin1String("#Column") && parts.size() >= 3)
            TakeColumn(parts);
    }

    // "#Coosys<tab>J2000:<tab>eq_FK5 J2000": a system and its equinox.
    void TakeFrame(const QString& text) {
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const std::optional<SkyFrame> frame =
            words.isEmpty() ? std::nullopt : FrameOfSystem(words.front());
        if (!frame) {
            Frames.emplace_back();
            return;
        }
        Frames.push_back(DeclaredFrame{*frame, words.size() > 1 ? words.at(1) : QString(), {}});
    }

    // "#Column<tab>NAME<tab>(FORMAT)<tab>DESCRIPTION<tab>[ucd=UCD]"
    void TakeColumn(const QStringList& parts) {
        ColumnNote& note = Columns[parts.at(1).trimmed()];
        for (qsizetype i = 3; i < parts.size(); ++i) {
            const QString part = parts.at(i).trimmed();
            if (part.startsWith(QLatin1String("[ucd=")) && part.endsWith(QLatin1Char(']')))
                note.Ucd = part.mid(5, part.size() - 6);
            else if (note.Description.isEmpty())
                note.Description = part;
        }
    }

    // The Coosys notes where they agree; an equinox note alone stands for FK4 before 1984
    // (B1950) and FK5 after, as for FITS headers.
    std::optional<DeclaredFrame> Frame() const {
        if (!Frames.empty())
            return AgreedFrame(Frames);
        if (Equinox.isEmpty())
            return std::nullopt;
        const bool besselian = Equinox.startsWith(QLatin1Char('B'));
        return DeclaredFrame{besselian ? SkyFrame::Fk4 : SkyFrame::Fk5, Equinox, {}};
    }
};

QList<QByteArrayView> Fields(QByteArrayView line) {
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    for (qsizetype tab; (tab = line.indexOf('\t', start)) >= 0; start = tab + 1)
        fields.append(line.sliced(start, tab - start));
    fields.append(line.sliced(start));
    return fields;
}

// Another table follows when a line after a gap is a names row with its units and dashes.
bool StartsAnotherTable(TextLines lines) {
    QByteArrayView units, dashes;
    return lines.Next(units) && lines.Next(dashes) && IsDashes(dashes);
}

class VizierReader {
  public:
    VizierReader(QByteArrayView text, const QString& path, const TableReadOptions& options)
        : lines_(text), path_(path), options_(options) {}

    Table Read() {
        ReadHeader();
        bool afterGap = false;
        QByteArrayView line;
        while (lines_.Next(line)) {
            if (IsBlank(line) || line.startsWith('#')) {
                afterGap = true;
                continue;
            }
            if (afterGap && StartsAnotherTable(lines_))
                break;
            afterGap = false;
            AddRow(line);
        }
        return std::move(table_);
    }

  private:
    void ReadHeader() {
        QByteArrayView names, units, dashes;
        bool found = false;
        while (!found && lines_.Next(names)) {
            if (names.startsWith('#'))
                notes_.Take(names);
            else
                found = !IsBlank(names);
        }
        if (!found)
            FailTable(path_, QStringLiteral("the file has no row of column names"));
        CheckColumnCount(path_, names.count('\t') + 1, options_);
        const QList<QByteArrayView> nameFields = Fields(names);
        if (!lines_.Next(units) || units.count('\t') + 1 != nameFields.size())
            FailAtLine(path_, lines_.Number(),
                       QStringLiteral("a row of units, one for each of the %1 columns, should "
                                      "follow the names")
                           .arg(nameFields.size()));
        if (!lines_.Next(dashes) || !IsDashes(dashes))
            FailAtLine(path_, lines_.Number(),
                       QStringLiteral("a row of dashes should follow the names and units"));
        const QList<QByteArrayView> unitFields = Fields(units);
        for (qsizetype i = 0; i < nameFields.size(); ++i)
            AddColumn(Text(nameFields.at(i)), Text(unitFields.at(i)));
        table_.Frame = notes_.Frame();
    }

    void AddColumn(const QString& name, QString unit) {
        // Units with spaces or colons come in quotes: "h:m:s".
        if (unit.size() >= 2 && unit.startsWith(QLatin1Char('"')) &&
            unit.endsWith(QLatin1Char('"')))
            unit = unit.mid(1, unit.size() - 2);
        const VizierNotes::ColumnNote note = notes_.Columns.value(name);
        table_.Columns.push_back(TableColumn{name, unit, note.Ucd, note.Description});
    }

    void AddRow(QByteArrayView line) {
        CheckRowCount(path_, true, lines_.Number(), std::int64_t(table_.Rows.size()), options_);
        // Counted before the line is split, which a line of a million tabs would make costly.
        const qsizetype count = line.count('\t') + 1;
        if (count != qsizetype(table_.Columns.size()))
            FailAtLine(path_, lines_.Number(),
                       QStringLiteral("%1 where the table has %2")
                           .arg(Counted(count, "value", "values"),
                                Counted(std::int64_t(table_.Columns.size()), "column", "columns")));
        TableRow row;
        row.Place = lines_.Number();
        row.Values.reserve(count);
        for (const QByteArrayView field : Fields(line))
            row.Values.append(Text(field));
        table_.Rows.push_back(std::move(row));
    }

    TextLines lines_;
    const QString& path_;
    const TableReadOptions& options_;
    VizierNotes notes_;
    Table table_;
};

} // namespace

Table ReadVizierTable(const QByteArray& bytes, const QString& path,
                      const TableReadOptions& options) {
    return VizierReader(Utf8TableText(bytes, path), path, options).Read();
}

} // namespace orvanta::import

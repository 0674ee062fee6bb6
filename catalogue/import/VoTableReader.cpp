// VOTable 1.x: the columns (FIELD) and rows of the first TABLE, in any of the serialisations
// a file carries inside itself (TABLEDATA, BINARY, BINARY2), and the frame its COOSYS
// elements declare. The file is streamed; elements this reader has no use for are skipped.
#include "DeclaredFrames.h"
#include "TableErrors.h"
#include "TableReaders.h"
#include "VoTableBinary.h"

#include <QHash>
#include <QXmlStreamReader>

namespace orvanta::import {

namespace {

class VoTableReader {
  public:
    VoTableReader(QIODevice& device, const QString& path, const TableReadOptions& options)
        : xml_(&device), path_(path), options_(options) {}

    Table Read() {
        // The first start element must be VOTABLE. After it, NextStart descends into every element
        // (RESOURCE and so on), so COOSYS at any depth before the first TABLE is collected.
        if (!NextStart() || xml_.name() != QLatin1String("VOTABLE"))
            FailTable(path_, QStringLiteral("this XML file is not a VOTable (no VOTABLE element)"));
        while (NextStart()) {
            if (xml_.name() == QLatin1String("COOSYS"))
                TakeCoosys();
            else if (xml_.name() == QLatin1String("TABLE"))
                return ReadTableElement();
        }
        FailTable(path_, QStringLiteral("the VOTable holds no TABLE"));
    }

  private:
    // Moves to the next start element; false at the end of the document. Errors in the XML,
    // a cut-off file among them, are raised here.
    bool NextStart() {
        // Ignores nesting and returns the next start element at any depth. atEnd becomes true both
        // at a normal end and on an error, so CheckXml tells the two apart.
        while (!xml_.atEnd()) {
            if (xml_.readNext() == QXmlStreamReader::StartElement)
                return true;
        }
        CheckXml();
        return false;
    }

    // Moves to the next child of the element being read; false at that element's end.
    bool NextChild() {
        // Relies on every handler consuming each child up to its end tag, whether by Skip,
        // readElementText or a nested NextChild loop. Only then is the first EndElement seen the
        // parent's own.
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement)
                return false;
        }
        CheckXml();
        return false;
    }

    void Skip() {
        xml_.skipCurrentElement();
        CheckXml();
    }

    void CheckXml() {
        // Checked before the general error, so a truncated file gets the clearer message.
        if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            FailAtLine(path_, xml_.lineNumber(),
                       QStringLiteral("the file ends inside the VOTable; it may be cut off"));
        if (xml_.hasError())
            FailAtLine(path_, xml_.lineNumber(),
                       QStringLiteral("the XML is broken: %1").arg(xml_.errorString()));
    }

    QString Attribute(const char* name) const {
        // A missing attribute comes back as empty text.
        return xml_.attributes().value(QLatin1String(name)).toString().trimmed();
    }

    void TakeCoosys() {
        const std::optional<SkyFrame> frame = FrameOfSystem(Attribute("system"));
        std::optional<DeclaredFrame> declared;
        if (frame)
            declared = DeclaredFrame{*frame, Attribute("equinox"), Attribute("epoch")};
        // An unknown system is kept as an empty entry rather than dropped, so AgreedFrame still
        // counts it.
        coosys_.push_back(declared);
        // Only non-empty IDs are stored, so a FIELD with no ref (empty text) never matches one.
        if (const QString id = Attribute("ID"); !id.isEmpty())
            coosysById_.insert(id, declared);
        Skip();
    }

    // FIELDs must come before DATA: rows are checked against the fields read so far. COOSYS
    // elements inside TABLE are skipped here and so are not recorded.
    Table ReadTableElement() {
        while (NextChild()) {
            if (xml_.name() == QLatin1String("FIELD"))
                ReadField();
            else if (xml_.name() == QLatin1String("DATA"))
                ReadData();
            else
                Skip();
        }
        CheckXml();
        table_.Frame = Frame();
        return std::move(table_);
    }

    void ReadField() {
        // Checked before the field is added, counting the one about to be added.
        CheckColumnCount(path_, std::int64_t(fields_.size()) + 1, options_);
        VoField field;
        field.Name = Attribute("name");
        if (field.Name.isEmpty())
            field.Name = Attribute("ID");
        field.Datatype = Attribute("datatype");
        field.Arraysize = Attribute("arraysize");
        TableColumn column{field.Name, Attribute("unit"), Attribute("ucd"), {}};
        // Only COOSYS elements read before this FIELD can be referenced. Each referencing field
        // adds its own entry, so a frame shared by many columns appears once per column.
        if (const QString ref = Attribute("ref"); coosysById_.contains(ref))
            referenced_.push_back(coosysById_.value(ref));
        while (NextChild()) {
            if (xml_.name() == QLatin1String("DESCRIPTION")) {
                column.Description =
                    xml_.readElementText(QXmlStreamReader::SkipChildElements).simplified();
                CheckXml();
            } else {
                if (xml_.name() == QLatin1String("VALUES"))
                    field.Null = Attribute("null");
                Skip();
            }
        }
        fields_.push_back(field);
        table_.Columns.push_back(column);
    }

    void ReadData() {
        while (NextChild()) {
            if (xml_.name() == QLatin1String("TABLEDATA"))
                ReadTableData();
            else if (xml_.name() == QLatin1String("BINARY") ||
                     xml_.name() == QLatin1String("BINARY2"))
                ReadBinary(xml_.name() == QLatin1String("BINARY2"));
            else if (xml_.name() == QLatin1String("FITS"))
                FailAtLine(path_, xml_.lineNumber(),
                           QStringLiteral("the rows are a FITS file inside the VOTable, which "
                                          "is not read; save the table as TABLEDATA or BINARY"));
            else
                Skip();
        }
    }

    void ReadTableData() {
        while (NextChild()) {
            if (xml_.name() != QLatin1String("TR")) {
                Skip();
                continue;
            }
            TableRow row;
            // A row's place is the line of its TR start tag, which error messages cite.
            row.Place = xml_.lineNumber();
            CheckRowCount(path_, true, row.Place, std::int64_t(table_.Rows.size()), options_);
            while (NextChild())
                ReadCell(row);
            // Too many cells are caught in ReadCell before fields_ is indexed; too few are caught
            // here, once the TR has ended.
            if (row.Values.size() != qsizetype(fields_.size()))
                FailAtLine(path_, row.Place,
                           QStringLiteral("a row of %1 where the table has %2")
                               .arg(Counted(row.Values.size(), "cell", "cells"),
                                    Counted(std::int64_t(fields_.size()), "column", "columns")));
            table_.Rows.push_back(std::move(row));
        }
    }

    void ReadCell(TableRow& row) {
        if (xml_.name() != QLatin1String("TD")) {
            Skip();
            return;
        }
        // This check must come before indexing fields_ with the cell count, which would otherwise
        // run past the end.
        if (row.Values.size() == qsizetype(fields_.size()))
            FailAtLine(path_, row.Place,
                       QStringLiteral("a row with more cells than the table's %1")
                           .arg(Counted(std::int64_t(fields_.size()), "column", "columns")));
        // A TD's child elements are skipped, so only its direct text is kept.
        const QString text = xml_.readElementText(QXmlStreamReader::SkipChildElements);
        CheckXml();
        row.Values << CellText(text, fields_[std::size_t(row.Values.size())]);
    }

    void ReadBinary(bool nullFlags) {
        // Binary rows are numbered by position in the stream, not by file line, so places are not
        // lines.
        table_.PlacesAreLines = false;
        while (NextChild()) {
            if (xml_.name() != QLatin1String("STREAM")) {
                Skip();
                continue;
            }
            const qint64 line = xml_.lineNumber();
            // A STREAM must hold its rows inline as base64; a reference to another file or any
            // other encoding fails at the STREAM's line.
            if (!Attribute("href").isEmpty())
                FailAtLine(
                    path_, line,
                    QStringLiteral("the rows are in another file (href), which is not read"));
            if (Attribute("encoding") != QLatin1String("base64"))
                FailAtLine(path_, line,
                           QStringLiteral("the stream's encoding \"%1\" is not read; base64 is")
                               .arg(Attribute("encoding")));
            const QByteArray base64 = StreamText(line);
            const auto decoded =
                QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            // One character alone at the end holds too few bits for a byte: a cut stream,
            // which Qt's decoder passes over.
            if (!decoded || base64.size() % 4 == 1)
                FailAtLine(path_, line, QStringLiteral("the binary stream is not valid base64"));
            // Each STREAM's rows are appended to the same table, continuing its row numbers.
            ReadBinaryRows(*decoded, fields_, nullFlags, path_, options_, table_);
        }
    }

    // The stream's base64 characters without the white space that lays them out.
    QByteArray StreamText(qint64 line) {
        // Reads up to and including the STREAM end tag, so the enclosing NextChild loop carries on
        // inside BINARY.
        QByteArray base64;
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::EndElement)
                return base64;
            if (token == QXmlStreamReader::StartElement)
                FailAtLine(path_, xml_.lineNumber(),
                           QStringLiteral("an element inside the binary stream"));
            if (token != QXmlStreamReader::Characters)
                continue;
            for (const QChar c : xml_.text()) {
                // Any character above 0x7F cannot be base64, and casting it to char would corrupt
                // it, so it fails here.
                if (c.unicode() > 0x7F)
                    FailAtLine(path_, line,
                               QStringLiteral("the binary stream is not valid base64"));
                if (!c.isSpace())
                    base64 += char(c.unicode());
            }
        }
        CheckXml();
        return base64;
    }

    // The frame of the COOSYS the columns refer to, or of those the file has when no column
    // refers to one.
    std::optional<DeclaredFrame> Frame() const {
        // Uses the frames the columns point at; only when no column has a ref does it fall back to
        // every COOSYS collected.
        return AgreedFrame(referenced_.empty() ? coosys_ : referenced_);
    }

    QXmlStreamReader xml_;
    const QString& path_;
    const TableReadOptions& options_;
    std::vector<std::optional<DeclaredFrame>> coosys_, referenced_;
    QHash<QString, std::optional<DeclaredFrame>> coosysById_;
    std::vector<VoField> fields_;
    Table table_;
};

} // namespace

Table ReadVoTable(QIODevice& device, const QString& path, const TableReadOptions& options) {
    return VoTableReader(device, path, options).Read();
}

} // namespace orvanta::import

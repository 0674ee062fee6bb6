// VoTableBinary.h - the rows of a VOTable's BINARY and BINARY2 streams, once the base64 text
// has been decoded: each row is its fields one after the other, big-endian, arrays of
// variable length led by their length; BINARY2 puts a bit per field before each row that
// marks it as null.
#pragma once

#include "Table.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace orvanta::import {

// What a FIELD says about how its values are stored.
struct VoField {
    QString Name;      // for messages
    QString Datatype;  // "double", "char", ...
    QString Arraysize; // "" (one value), "8", "*", "10*", "3x4", "2x*"
    QString Null;      // the VALUES element's null value; empty when none
};

// Appends the stream's rows to table.Rows, row numbers counting from 1.
void ReadBinaryRows(QByteArrayView stream, const std::vector<VoField>& fields, bool nullFlags,
                    const QString& path, const TableReadOptions& options, Table& table);

// The text of a TABLEDATA cell as the table keeps it: NaN and the field's null value are
// empty, as a null read from a binary stream is.
QString CellText(const QString& text, const VoField& field);

} // namespace orvanta::import

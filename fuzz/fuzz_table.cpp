// A table file of any text format - CSV, a VizieR download, a VOTable in any serialisation -
// told from its content and read as the importer reads it. FITS content is left out: its
// reading is CFITSIO's, which is not ours to fuzz.
#include "FuzzFiles.h"

#include "Table.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orvanta::fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvanta;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.startsWith("SIMPLE  ="))
        return 0;
    import::TableReadOptions options;
    options.MaxRows = 5000; // limits that small inputs reach, so that their checks run too
    options.MaxColumns = 200;
    try {
        const import::Table table =
            import::ReadTable(fuzz::Write(QStringLiteral("table"), bytes), options);
        // Every row has a value for every column, and rows stand in the file's order.
        std::int64_t last = 1;
        for (const import::TableRow& row : table.Rows) {
            if (row.Values.size() != qsizetype(table.Columns.size()) || row.Place < last)
                __builtin_trap();
            last = row.Place;
        }
        if (qsizetype(table.Rows.size()) > options.MaxRows ||
            qsizetype(table.Columns.size()) > options.MaxColumns)
            __builtin_trap();
    } catch (const import::TableError& error) {
        // A clear refusal is a fine answer, as long as it stays one line.
        for (QChar c : error.message()) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                __builtin_trap();
        }
    }
    return 0;
}

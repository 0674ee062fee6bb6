// The list file that names the sets.
#include "FuzzFiles.h"

#include "CatalogueError.h"
#include "SetFileReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orvanta::fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvanta;
    const QString path =
        fuzz::Write(QStringLiteral("list.txt"),
                    QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        const QStringList names = ReadSetList(path);
        // Every accepted name can be part of a path: no control characters.
        for (const QString& name : names) {
            for (QChar c : name) {
                if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                    __builtin_trap();
            }
        }
    } catch (const CatalogueError&) {
    }
    return 0;
}

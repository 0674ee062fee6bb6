// FuzzFiles.h - what the fuzz targets share: a private folder for the files an input
// becomes, and splitting one input into several files.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace orvanta::fuzz {

// Picture readers are plugins; Qt finds them through the application object.
inline void StartQt() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// One folder per fuzzing process; every input overwrites the same few files in it.
inline const QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

inline QString FolderPath() {
    return Folder().path() + QLatin1Char('/');
}

inline QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = Folder().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

// Parts of an input are separated by this line, so that the seeds stay readable and the
// fuzzer can grow or cut each file on its own.
inline const QByteArray PartSeparator = "\n=====8<=====\n";

inline QList<QByteArray> Parts(const uint8_t* data, size_t size, int count) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QByteArray> parts;
    qsizetype from = 0;
    for (int i = 0; i < count - 1; ++i) {
        const qsizetype at = input.indexOf(PartSeparator, from);
        if (at < 0)
            break;
        parts << input.mid(from, at - from);
        from = at + PartSeparator.size();
    }
    parts << input.mid(from);
    while (parts.size() < count)
        parts << QByteArray();
    return parts;
}

} // namespace orvanta::fuzz

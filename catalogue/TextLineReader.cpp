#include "TextLineReader.h"

#include "CatalogueError.h"

#include <QDir>
#include <QFileInfo>

namespace orvanta {

namespace {

QString OpenFailureReason(const QFile& file, const QString& path) {
    // QFile reports a missing file and a folder in the place of a file with texts that
    // say little; name the cause the way the system does.
    QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("No such file or directory");
    if (info.isDir())
        return QStringLiteral("Is a directory");
    QString reason = file.errorString();
    return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

} // namespace

TextLineReader::TextLineReader(const QString& path, qint64 maxLineBytes)
    : path_(path), file_(path), maxLineBytes_(maxLineBytes) {
    QFileInfo info(path);
    if (info.isDir() || !file_.open(QIODevice::ReadOnly)) {
        throw CatalogueError(
            QStringLiteral("Cannot open file \"%1\". %2")
                .arg(QDir::toNativeSeparators(path), OpenFailureReason(file_, path)));
    }
    // A UTF-8 byte-order mark at the very start is not part of the text.
    if (Fill() && bufferFill_ >= 3 && static_cast<unsigned char>(buffer_[0]) == 0xEF &&
        static_cast<unsigned char>(buffer_[1]) == 0xBB &&
        static_cast<unsigned char>(buffer_[2]) == 0xBF) {
        bufferPos_ = 3;
    }
}

bool TextLineReader::Fill() {
    if (bufferPos_ < bufferFill_)
        return true;
    if (eof_)
        return false;
    bufferPos_ = 0;
    bufferFill_ = file_.read(buffer_, sizeof buffer_);
    if (bufferFill_ <= 0) {
        bufferFill_ = 0;
        eof_ = true;
        return false;
    }
    return true;
}

int TextLineReader::PeekByte() {
    if (!Fill())
        return -1;
    return static_cast<unsigned char>(buffer_[bufferPos_]);
}

bool TextLineReader::AtEnd() {
    return PeekByte() < 0;
}

QString TextLineReader::ReadLine() {
    ++linesRead_;
    line_.clear();
    while (Fill()) {
        const char* start = buffer_ + bufferPos_;
        const char* end = buffer_ + bufferFill_;
        const char* p = start;
        while (p < end && *p != '\n' && *p != '\r')
            ++p;
        if (line_.size() + (p - start) > maxLineBytes_) {
            throw CatalogueError(
                QStringLiteral("The file \"%1\" has a line longer than %2 bytes (line %3).")
                    .arg(QDir::toNativeSeparators(path_))
                    .arg(maxLineBytes_)
                    .arg(linesRead_));
        }
        line_.append(start, p - start);
        bufferPos_ += p - start;
        if (p < end) {
            const bool carriageReturn = *p == '\r';
            ++bufferPos_;
            if (carriageReturn && PeekByte() == '\n')
                ++bufferPos_;
            break;
        }
    }
    return QString::fromUtf8(line_);
}

} // namespace orvanta

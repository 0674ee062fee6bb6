#include "TextLineReader.h"

#include "CatalogueError.h"

#include "InputFiles.h"

namespace orvanta {

TextLineReader::TextLineReader(const QString& path, qint64 maxLineBytes)
    : path_(path), maxLineBytes_(maxLineBytes) {
    OpenRegularFile(file_, path);
    if (!Fill())
        return;
    // Text saved as UTF-16 would read as lines of NUL characters and end in an error
    // about some value far from the real cause.
    if (LooksLikeUtf16(buffer_, bufferFill_)) {
        throw CatalogueError(
            QStringLiteral("The file \"%1\" is saved as UTF-16 text; save it as UTF-8.")
                .arg(DisplayPath(path)));
    }
    // A UTF-8 byte-order mark at the very start is not part of the text.
    if (bufferFill_ >= 3 && static_cast<unsigned char>(buffer_[0]) == 0xEF &&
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
    if (bufferFill_ < 0) {
        // A read that fails half way must not look like the end of the file.
        throw CatalogueError(QStringLiteral("Cannot read file \"%1\". %2")
                                 .arg(DisplayPath(path_), file_.errorString()));
    }
    if (bufferFill_ == 0) {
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
    lastPastEnd_ = AtEnd();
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
                    .arg(DisplayPath(path_))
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

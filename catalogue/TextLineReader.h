// TextLineReader.h - sequential UTF-8 line reading through a 4096-byte buffer.
//
// Skips a UTF-8 byte-order mark, accepts CR LF, LF and lone CR line ends, turns
// invalid UTF-8 into U+FFFD, and reads lines past the end as empty lines. The file is
// closed when the reader goes out of scope, on error paths too.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace orvanta {

class TextLineReader {
  public:
    // Opens path for reading; raises "Cannot open file "%s". %s" with the system's
    // reason when it cannot or when path is no regular file, and an error that says so
    // for a file saved as UTF-16. Lines longer than maxLineBytes raise an error naming the
    // file and the line instead of being stored.
    TextLineReader(const QString& path, qint64 maxLineBytes);
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // True when no character remains in the file.
    bool AtEnd();
    // The next line without its line end; an empty text past the end of the file.
    QString ReadLine();
    // Number of lines read so far (lines past the end included).
    int LinesRead() const { return linesRead_; }
    // True when the last line read lay past the end of the file.
    bool LastLinePastEnd() const { return lastPastEnd_; }

  private:
    bool Fill();
    int PeekByte();

    QString path_;
    QFile file_;
    qint64 maxLineBytes_;
    char buffer_[4096];
    qint64 bufferFill_ = 0;
    qint64 bufferPos_ = 0;
    bool eof_ = false;
    int linesRead_ = 0;
    bool lastPastEnd_ = false;
    QByteArray line_;
};

} // namespace orvanta

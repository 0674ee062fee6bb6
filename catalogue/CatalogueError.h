// CatalogueError.h - the one error type the catalogue raises.
//
// Every failure of a read (a file that cannot be opened, a value that is not a number,
// a value outside the limits) leaves the read as a CatalogueError. Its message is the
// first line the user sees; where the failure arose (the file, and for a value the line
// and the galaxy record) is kept beside it and shown as a second line.
#pragma once

#include <QString>

#include <stdexcept>
#include <string>

namespace orvanta {

// Where a read failed. The reader of a file fills it in as the error leaves that reader;
// until then the place is unknown (no file).
struct ErrorPlace {
    QString File;         // full path of the file the error is about; empty when unknown
    int Line = 0;         // 1-based line of the value that failed; 0 for the file as a whole
    bool PastEnd = false; // the line lies past the end of the file (read as an empty line)
    int Galaxy = 0;       // 1-based galaxy record, in file order; 0 outside the records
    QString GalaxyName;   // the record's name once its name line has been read

    bool Known() const { return !File.isEmpty(); }

    static ErrorPlace OfFile(const QString& path) {
        ErrorPlace place;
        place.File = path;
        return place;
    }
    static ErrorPlace AtLine(const QString& path, int line, bool pastEnd = false) {
        ErrorPlace place = OfFile(path);
        place.Line = line;
        place.PastEnd = pastEnd;
        return place;
    }
};

class CatalogueError : public std::runtime_error {
  public:
    explicit CatalogueError(const QString& message, const ErrorPlace& place = {});

    // The first line alone: what failed, without where.
    const QString& message() const { return message_; }
    const ErrorPlace& Place() const { return place_; }
    // The second line: the file's name and the line (with the galaxy inside a record), or
    // for an error about the file as a whole its full path. Empty when the place is
    // unknown, or when it is the whole file and the message already names its path.
    QString PlaceLine() const;
    // The message, and the place line under it when there is one: what the user is shown.
    QString Text() const;
    // Text() as UTF-8, so that code that only knows std::exception shows both lines.
    const char* what() const noexcept override { return text_.c_str(); }

    // Gives the error its place unless it has one: the reader closest to the failure
    // knows it best, and the readers it was called from leave it alone.
    void SetPlaceIfUnknown(const ErrorPlace& place);

  private:
    QString message_;
    ErrorPlace place_;
    std::string text_;
};

} // namespace orvanta

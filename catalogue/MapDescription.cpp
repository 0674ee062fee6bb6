/*
 * Reads a map description through one TextLineReader: four free-text lines are skipped, then seven
 * value lines are read in a fixed order. Each value is checked against its limits as soon as it is
 * read. DescriptionLines counts the lines read, so when a check throws, ReadMapDescription gives
 * the error the last line read as its place. If the reader could not even be built, the place is
 * the file as a whole.
 */
#include "MapDescription.h"

#include "CatalogueError.h"
#include "DistanceUnits.h"
#include "InputFiles.h"
#include "MapImage.h"
#include "NumberText.h"
#include "SetFileReader.h"
#include "TextLineReader.h"
#include "ValueLines.h"

#include <optional>

namespace orvanta {

namespace {

constexpr int FreeTextLines = 4;

QString LineValue(const QString& line) {
    return RightTrim(ValueOf(line));
}

class DescriptionLines {
  public:
    explicit DescriptionLines(const QString& path) : path_(path), reader_(path, MaxLineBytes) {}

    void SkipFreeText() {
        for (int line = 0; line < FreeTextLines; ++line)
            reader_.ReadLine();
    }

    QString NextValue() { return LineValue(reader_.ReadLine()); }
    // Each value is checked as soon as its line is read, so an error belongs to the last
    // line read.
    ErrorPlace PlaceOfLastValue() const {
        // PastEnd marks a value taken from a line the file did not have, which reads as empty.
        return ErrorPlace::AtLine(path_, reader_.LinesRead(), reader_.LastLinePastEnd());
    }

    int NextWholeNumber(const char* field, int lowest, int highest) {
        const int value = TextToInteger(NextValue());
        // BitmapSize 0, for example, fails the lowest bound of 1 and is reported with the field's
        // name and both limits.
        if (value < lowest || value > highest) {
            throw CatalogueError(
                QStringLiteral("The map description \"%1\" gives %2 %3; it must be between %4 "
                               "and %5.")
                    .arg(NativePath(), QLatin1String(field))
                    .arg(value)
                    .arg(lowest)
                    .arg(highest));
        }
        return value;
    }

    double NextScale() {
        const QString text = NextValue();
        const double value = TextToFloat(text);
        // The negated test also refuses NaN, since every comparison with NaN is false; 0 and
        // negative values fail too. The message repeats the text as written, trimmed.
        if (!(value > 0)) {
            throw CatalogueError(
                QStringLiteral("The map description \"%1\" gives BitmapScale %2; it must be "
                               "greater than 0.")
                    .arg(NativePath(), text.trimmed()));
        }
        return value;
    }

  private:
    QString NativePath() const { return DisplayPath(path_); }

    QString path_;
    TextLineReader reader_;
};

MapDescription ReadValues(DescriptionLines& lines, const QString& path) {
    MapDescription map;
    lines.SkipFreeText();
    map.ImageFileName = lines.NextValue();
    // Checked before the name can be joined to the map folder and opened.
    if (const QString bad = ControlCharacterIn(map.ImageFileName); !bad.isEmpty()) {
        throw CatalogueError(QStringLiteral("The picture name on line 5 of the map description "
                                            "\"%1\" holds %2; file names cannot hold control "
                                            "characters.")
                                 .arg(DisplayPath(path), bad));
    }
    // These calls must stay in file order, because each one consumes the next line. Swapping two
    // would read the wrong value and report errors on the wrong line.
    map.BitmapDU = RequireDistanceUnit(lines.NextValue());
    map.MapSystem = lines.NextValue();
    map.BitmapSize = lines.NextWholeNumber("BitmapSize", 1, MaxMapPictureSide);
    map.BitmapScale = lines.NextScale();
    // Both offsets may be negative, placing the Sun outside the picture, but only within
    // MaxSunOffset.
    map.SunToTop = lines.NextWholeNumber("SunToTop", -MaxSunOffset, MaxSunOffset);
    map.SunToLeft = lines.NextWholeNumber("SunToLeft", -MaxSunOffset, MaxSunOffset);
    return map;
}

} // namespace

MapDescription ReadMapDescription(const QString& path) {
    // Held in an optional so that a throw from the constructor leaves it empty, and the catch can
    // tell a file that never opened from a bad value.
    std::optional<DescriptionLines> lines;
    try {
        lines.emplace(path);
        return ReadValues(*lines, path);
    } catch (CatalogueError& error) {
        // Caught by reference so that the place is set on the very object that the bare throw
        // rethrows.
        error.SetPlaceIfUnknown(lines ? lines->PlaceOfLastValue() : ErrorPlace::OfFile(path));
        throw;
    }
}

} // namespace orvanta

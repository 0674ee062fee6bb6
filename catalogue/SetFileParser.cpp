#include "SetFileParser.h"

#include "DistanceUnits.h"
#include "InputFiles.h"
#include "NumberText.h"
#include "SetWords.h"
#include "TextLineReader.h"
#include "ValueLines.h"

#include <algorithm>
#include <array>

namespace orvanta {

namespace {

constexpr double DefaultCameraZ = -70;
constexpr double DefaultGridRaise = 15;

bool IsOneOf(const QString& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&text](const char* word) { return text == QLatin1String(word); });
}

// A header number with a fallback: "Default" and text that is not a number both give
// the fallback without an error; a number is held within [low, high].
double HeldNumber(const QString& text, double fallback, double low, double high) {
    if (text == QLatin1String("Default"))
        return fallback;
    const auto value = ParseNumber(text);
    if (!value)
        return fallback;
    return std::clamp(*value, low, high);
}

// The header is decoded after all its lines are read, so an error there names the
// line of its value rather than the last line read.
template <typename Decode>
auto OnLine(const QString& path, int line, Decode decode) -> decltype(decode()) {
    try {
        return decode();
    } catch (CatalogueError& error) {
        error.SetPlaceIfUnknown(ErrorPlace::AtLine(path, line));
        throw;
    }
}

SkySystem InputSystemFrom(const QString& word) {
    const std::optional<SkySystem> input = SkySystemFromWord(word);
    if (!input)
        throw CatalogueError(QStringLiteral("'%1' is not a valid sky system").arg(word));
    return *input;
}

void DecodeMap(const QString& value, const QString& path, const QString& folder, GalaxySet& set) {
    if (value == QLatin1String("none") || value == QLatin1String("None")) {
        set.Map.MapPresent = false;
        set.Map.MapDescriptionPath = QStringLiteral("none");
        return;
    }
    const QString name = RightTrim(value);
    if (const QString bad = ControlCharacterIn(name); !bad.isEmpty()) {
        throw CatalogueError(QStringLiteral("The map name on line 19 of the set file \"%1\" "
                                            "holds %2; file names cannot hold control "
                                            "characters.")
                                 .arg(DisplayPath(path), bad));
    }
    set.Map.MapPresent = true;
    set.Map.MapFolder = folder;
    set.Map.MapDescriptionPath = folder + name + QStringLiteral(".txt");
}

void DecodeHeader(const std::array<QString, 20>& value, const QString& path, const QString& folder,
                  GalaxySet& set) {
    set.InputUnit = OnLine(path, 6, [&] { return RequireDistanceUnit(value[6]); });
    set.InputSystem = OnLine(path, 7, [&] { return InputSystemFrom(value[7]); });
    // An unknown display system keeps the one the previous set used, which the parser
    // was given as the set's starting value.
    if (const std::optional<SkySystem> display = SkySystemFromWord(value[8]))
        set.DisplaySystem = *display;
    set.DisplayUnit = OnLine(path, 9, [&] { return RequireDistanceUnit(value[9]); });
    set.DefaultColour = ColourFromName(value[10]);
    set.SphereStep = SizeStepFromText(RightTrim(value[11]));
    set.LineStep = SizeStepFromText(RightTrim(value[12]));
    set.LabelStep = SizeStepFromText(RightTrim(value[13]));
    set.LinesOn = !IsOneOf(RightTrim(value[14]), {"false", "False", "no", "No"});
    set.LabelsOn = !IsOneOf(RightTrim(value[15]), {"false", "False", "no", "No"});
    set.SecondGridOn = IsOneOf(RightTrim(value[16]), {"true", "True", "yes", "Yes"});
    set.CameraZ = HeldNumber(RightTrim(value[17]), DefaultCameraZ, -120, -10);
    set.GridRaise = HeldNumber(RightTrim(value[18]), DefaultGridRaise, -50, 50);
    OnLine(path, 19, [&] { DecodeMap(value[19], path, folder, set); });
}

void ReadLegend(TextLineReader& reader, const QString& path, GalaxySet& set) {
    int rows = 0;
    // Without its closing "&&&" row the block ends at the end of the file: rows read
    // past the end would otherwise add empty entries for ever.
    while (!reader.AtEnd()) {
        const QString row = reader.ReadLine();
        const QString key = RightTrim(row.left(CaptionColumns));
        if (key == QLatin1String("&&&")) {
            reader.ReadLine();
            break;
        }
        if (rows < MaxLegendEntries) {
            set.Legend[rows].Colour = ColourFromName(key);
            set.Legend[rows].Text = RightTrim(ValueOf(row));
        }
        ++rows;
    }
    set.LegendCount = std::min(rows, MaxLegendEntries);
    if (rows > MaxLegendEntries) {
        set.Warnings << QStringLiteral("The set file \"%1\" holds more than %2 legend rows; "
                                       "only the first %2 are shown.")
                            .arg(DisplayPath(path))
                            .arg(MaxLegendEntries);
    }
}

// The galaxy record being read, so that an error inside it can name the galaxy.
struct RecordInProgress {
    int Number = 0; // 1-based, in file order; 0 before the first record
    QString Name;   // empty until the record's name line is read
};

// Reads one ten-line record into entry `index`; past MaxGalaxies the record is checked
// but not stored.
void ReadRecord(TextLineReader& reader, int index, GalaxySet& set, RecordInProgress& record) {
    const bool store = index < MaxGalaxies;
    record = {index + 1, QString()};
    reader.ReadLine();
    const QString value = ValueOf(reader.ReadLine());
    const QString name =
        value.startsWith(QLatin1Char('*')) ? QStringLiteral(" ") : RightTrim(value);
    record.Name = name;
    if (store)
        set.Name[index] = name;
    const double longitude = TextToFloat(RightTrim(ValueOf(reader.ReadLine())));
    if (store)
        set.Longitude[index] = longitude;
    const double latitude = TextToFloat(RightTrim(ValueOf(reader.ReadLine())));
    if (store)
        set.Latitude[index] = latitude;
    const double distance = TextToFloat(RightTrim(ValueOf(reader.ReadLine())));
    const GalaxyColour colour = ColourFromName(RightTrim(ValueOf(reader.ReadLine())));
    const ShowPolicy linePolicy = ShowPolicyFromText(RightTrim(ValueOf(reader.ReadLine())));
    const ShowPolicy labelPolicy = ShowPolicyFromText(RightTrim(ValueOf(reader.ReadLine())));
    if (store) {
        set.Distance[index] = distance;
        set.Colour[index] = colour;
        set.LinePolicy[index] = linePolicy;
        set.LabelPolicy[index] = labelPolicy;
    }
    reader.ReadLine();
    reader.ReadLine();
}

// Reads the file into set field by field, in file order, so that a failure leaves
// exactly what was read before it.
void ReadSetFile(TextLineReader& reader, const QString& path, const QString& folder, GalaxySet& set,
                 RecordInProgress& record) {
    std::array<QString, 20> value;
    for (int line = 1; line <= 4; ++line)
        reader.ReadLine();
    set.TitleText = ValueOf(reader.ReadLine());
    for (int line = 6; line <= 19; ++line)
        value[line] = ValueOf(reader.ReadLine());
    reader.ReadLine();
    reader.ReadLine();
    DecodeHeader(value, path, folder, set);

    if (reader.ReadLine().startsWith(QLatin1String("Legend")))
        ReadLegend(reader, path, set);

    int records = 0;
    while (!reader.AtEnd()) {
        ReadRecord(reader, records, set, record);
        record = {};
        ++records;
    }
    set.GalaxyCount = std::min(records, MaxGalaxies);
    if (records > MaxGalaxies) {
        set.Warnings << QStringLiteral("The set file \"%1\" holds more than %2 galaxies; "
                                       "only the first %2 are shown.")
                            .arg(DisplayPath(path))
                            .arg(MaxGalaxies);
    }
}

} // namespace

ParseResult ParseSetFile(const QString& path, const QString& folder,
                         SkySystem previousDisplaySystem) {
    ParseResult result;
    std::unique_ptr<TextLineReader> reader;
    try {
        reader = std::make_unique<TextLineReader>(path, MaxLineBytes);
    } catch (CatalogueError& error) {
        error.SetPlaceIfUnknown(ErrorPlace::OfFile(path));
        result.Error = error;
        return result;
    }
    result.Set = std::make_unique<GalaxySet>();
    result.Set->DisplaySystem = previousDisplaySystem;
    RecordInProgress record;
    try {
        ReadSetFile(*reader, path, folder, *result.Set, record);
    } catch (CatalogueError& error) {
        // Values fail right after their line is read, so the last line read is theirs.
        ErrorPlace place = ErrorPlace::AtLine(path, reader->LinesRead(), reader->LastLinePastEnd());
        place.Galaxy = record.Number;
        place.GalaxyName = record.Name;
        error.SetPlaceIfUnknown(place);
        result.Set->GalaxyCount = 0;
        result.Error = error;
    }
    return result;
}

} // namespace orvanta

#include "SetFileReader.h"

#include "CatalogueError.h"
#include "DistanceUnits.h"
#include "InputFiles.h"
#include "PositionPipeline.h"
#include "TextLineReader.h"
#include "ValueLines.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace orvanta {

namespace {

constexpr double DefaultCameraZ = -70;
constexpr double DefaultGridRaise = 15;

const std::array<QString, 19> ColourNames = {
    QStringLiteral("Red"),          QStringLiteral("RedOrange"), QStringLiteral("Orange"),
    QStringLiteral("OrangeYellow"), QStringLiteral("Yellow"),    QStringLiteral("YellowGreen"),
    QStringLiteral("Green"),        QStringLiteral("GreenBlue"), QStringLiteral("Blue"),
    QStringLiteral("BluePurple"),   QStringLiteral("Purple"),    QStringLiteral("Brown"),
    QStringLiteral("White"),        QStringLiteral("Pink"),      QStringLiteral("Salmon"),
    QStringLiteral("Gray"),         QStringLiteral("DarkGray"),  QStringLiteral("DarkBlue"),
    QStringLiteral("Default")};

bool IsOneOf(const QString& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&text](const char* word) { return text == QLatin1String(word); });
}

constexpr SkySystem NoSkySystem = 255;

SkySystem SkySystemFromWord(const QString& word) {
    if (word == QLatin1String("Equatorial"))
        return Equatorial;
    if (word == QLatin1String("Galactic"))
        return Galactic;
    if (word == QLatin1String("Supergalactic") || word == QLatin1String("Supragalactic"))
        return Supergalactic;
    return NoSkySystem;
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

void DecodeHeader(const std::array<QString, 20>& value, const QString& path, const QString& folder,
                  GalaxySet& set) {
    set.InputUnit = RequireDistanceUnit(value[6]);
    const SkySystem input = SkySystemFromWord(value[7]);
    if (input == NoSkySystem)
        throw CatalogueError(QStringLiteral("'%1' is not a valid sky system").arg(value[7]));
    set.InputSystem = input;
    // An unknown display system keeps the one the previous set used.
    if (const SkySystem display = SkySystemFromWord(value[8]); display != NoSkySystem)
        set.DisplaySystem = display;
    set.DisplayUnit = RequireDistanceUnit(value[9]);
    set.DefaultColour = ColourFromName(value[10]);
    set.SphereStep = SizeStepFromText(RightTrim(value[11]));
    set.LineStep = SizeStepFromText(RightTrim(value[12]));
    set.LabelStep = SizeStepFromText(RightTrim(value[13]));
    set.LinesOn = !IsOneOf(RightTrim(value[14]), {"false", "False", "no", "No"});
    set.LabelsOn = !IsOneOf(RightTrim(value[15]), {"false", "False", "no", "No"});
    set.SecondGridOn = IsOneOf(RightTrim(value[16]), {"true", "True", "yes", "Yes"});
    set.CameraZ = HeldNumber(RightTrim(value[17]), DefaultCameraZ, -120, -10);
    set.GridRaise = HeldNumber(RightTrim(value[18]), DefaultGridRaise, -50, 50);
    if (value[19] == QLatin1String("none") || value[19] == QLatin1String("None")) {
        set.Map.MapPresent = false;
        set.Map.MapDescriptionPath = QStringLiteral("none");
    } else {
        const QString name = RightTrim(value[19]);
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

// Reads one ten-line record into entry `index`; past MaxGalaxies the record is checked
// but not stored.
void ReadRecord(TextLineReader& reader, int index, GalaxySet& set) {
    const bool store = index < MaxGalaxies;
    reader.ReadLine();
    const QString name = ValueOf(reader.ReadLine());
    if (store)
        set.Name[index] = name.startsWith(QLatin1Char('*')) ? QStringLiteral(" ") : RightTrim(name);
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

void ReadSetFile(const QString& path, const QString& folder, GalaxySet& set, bool& opened) {
    TextLineReader reader(path, MaxLineBytes);
    opened = true;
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
        ReadRecord(reader, records, set);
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

// One list line as a set name. Lines are in the system's code page, which Qt 6 takes
// to be UTF-8 on every Unix (its file names are UTF-8 too); no byte-order mark is
// recognised. A name that could not be opened as written is refused
// with its line: a NUL would shorten the path, and bytes that are not UTF-8 cannot be
// turned back into the file's real name.
QString ListEntryName(const QByteArray& line, const QString& path, int lineNumber) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(line);
    if (decoder.hasError()) {
        throw CatalogueError(QStringLiteral("The list file \"%1\" names a set on line %2 that is "
                                            "not valid UTF-8 text; such a name cannot be opened. "
                                            "Rename the set file and correct the list.")
                                 .arg(DisplayPath(path))
                                 .arg(lineNumber));
    }
    if (const QString bad = ControlCharacterIn(name); !bad.isEmpty()) {
        throw CatalogueError(QStringLiteral("The list file \"%1\" names a set on line %2 that "
                                            "holds %3; set names cannot hold control "
                                            "characters.")
                                 .arg(DisplayPath(path))
                                 .arg(lineNumber)
                                 .arg(bad));
    }
    return name;
}

} // namespace

GalaxyColour ColourFromName(const QString& name) {
    const auto it = std::find(ColourNames.begin(), ColourNames.end(), name);
    return it == ColourNames.end() ? ColourBlue
                                   : static_cast<GalaxyColour>(it - ColourNames.begin());
}

QString ColourName(GalaxyColour code) {
    return code < ColourNames.size() ? ColourNames[code] : QString();
}

SizeStep SizeStepFromText(const QString& text) {
    static const std::array<QString, 17> steps = {
        QStringLiteral("-8"), QStringLiteral("-7"), QStringLiteral("-6"), QStringLiteral("-5"),
        QStringLiteral("-4"), QStringLiteral("-3"), QStringLiteral("-2"), QStringLiteral("-1"),
        QStringLiteral("0"),  QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3"),
        QStringLiteral("4"),  QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),
        QStringLiteral("8")};
    const auto it = std::find(steps.begin(), steps.end(), text);
    return it == steps.end() ? NeutralSizeStep : static_cast<SizeStep>(it - steps.begin());
}

ShowPolicy ShowPolicyFromText(const QString& text) {
    if (text == QLatin1String("always"))
        return ShowAlways;
    if (text == QLatin1String("never"))
        return ShowNever;
    return ShowFollowToggle;
}

QStringList ReadSetList(const QString& path) {
    if (!QFileInfo::exists(path))
        throw CatalogueError(QStringLiteral("File not found"));
    QFile file;
    const OpenResult opened = TryOpenRegularFile(file, path);
    if (opened.NotRegular && opened.Error == 0) {
        throw CatalogueError(QStringLiteral("Cannot open file \"%1\". It is not a regular file.")
                                 .arg(DisplayPath(path)));
    }
    if (!opened.Opened()) // the classic text input's message for the other failures
        throw CatalogueError(QStringLiteral("I/O error %1").arg(opened.Error));
    const QByteArray start = file.peek(64);
    if (LooksLikeUtf16(start.constData(), start.size())) {
        throw CatalogueError(
            QStringLiteral("The file \"%1\" is saved as UTF-16 text; save it as UTF-8.")
                .arg(DisplayPath(path)));
    }
    QStringList names;
    while (!file.atEnd()) {
        // Room for the longest accepted line and its CR LF; anything longer is refused
        // rather than split into several names.
        QByteArray line = file.readLine(MaxLineBytes + 3);
        const int lineNumber = int(names.size()) + 1;
        if (line.isEmpty() && file.error() != QFileDevice::NoError) {
            throw CatalogueError(QStringLiteral("Cannot read file \"%1\". %2")
                                     .arg(DisplayPath(path), file.errorString()));
        }
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > MaxLineBytes) {
            throw CatalogueError(
                QStringLiteral("The file \"%1\" has a line longer than %2 bytes (line %3).")
                    .arg(DisplayPath(path))
                    .arg(MaxLineBytes)
                    .arg(lineNumber));
        }
        names << ListEntryName(line, path, lineNumber);
    }
    return names;
}

void ReadGalaxySet(const QString& path, const QString& folder, GalaxySet& set,
                   const NumberFormat& format) {
    bool opened = false;
    try {
        // The file is closed when ReadSetFile returns or throws.
        ReadSetFile(path, folder, set, opened);
        ComputePositions(set, format);
    } catch (...) {
        // A file that cannot be opened leaves the set as it was. Once reading began, the
        // map of a set that failed is never prepared: leave no half state behind.
        if (opened) {
            set.Map.MapPresent = false;
            set.Map.MapImage = QImage();
        }
        throw;
    }
}

} // namespace orvanta

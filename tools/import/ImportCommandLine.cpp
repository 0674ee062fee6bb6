/*
 * Turns the import tool's command-line arguments into an ImportCommand and supplies its help text.
 * The Options table registers every option with a QCommandLineParser. ParseImportCommandLine then
 * checks the single input file and sets the output and reading fields. It hands the parser to
 * ReadColumns, ReadConversion and ReadHeader, which copy options into ImportOptions. Every problem
 * is thrown as an ImportError through Bad, with a message naming the option and the rejected text,
 * so parsing stops at the first bad value.
 */
#include "ImportCommandLine.h"

#include "ColourLegend.h"
#include "DistanceSources.h"
#include "ImportError.h"
#include "InputFrame.h"
#include "LabelChoice.h"
#include "NumberText.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <vector>

namespace orvanta::import {

namespace {

struct Option {
    // All names of one entry are aliases. isSet and value accept any of them, so asking for
    // "colour" also finds a value given as --color.
    QStringList names;
    // A value name makes the option take a value; without one it is a flag that is only tested
    // with isSet.
    const char* valueName; // nullptr for a switch
};

// Every option once; the parser and the help text are made from this table.
const std::vector<Option> Options = {
    {{"o", "output"}, "FILE.txt"},
    {{"force"}, nullptr},
    {{"add-to-list"}, nullptr},
    {{"strict"}, nullptr},
    {{"name"}, "COLUMN"},
    {{"ra"}, "COLUMN"},
    {{"dec"}, "COLUMN"},
    {{"lon"}, "COLUMN"},
    {{"lat"}, "COLUMN"},
    {{"distance"}, "COLUMN"},
    {{"redshift"}, "COLUMN"},
    {{"distmod"}, "COLUMN"},
    {{"mag"}, "COLUMN"},
    {{"colour-by", "color-by"}, "COLUMN"},
    {{"frame"}, "FRAME"},
    {{"unit"}, "UNIT"},
    {{"h0"}, "H0"},
    {{"colour", "color"}, "NAME"},
    {{"colour-map", "color-map"}, "MAP"},
    {{"labels"}, "RULE"},
    {{"keep"}, "RULE"},
    {{"title"}, "TEXT"},
    {{"display-system"}, "SYSTEM"},
    {{"display-unit"}, "UNIT"},
    {{"camera"}, "Z"},
    {{"grid-raise"}, "H"},
    {{"second-grid"}, nullptr},
    {{"record-system"}, "SYSTEM"},
    {{"lines-switch"}, "ON|OFF"},
    {{"labels-switch"}, "ON|OFF"},
    {{"map"}, "NAME"},
    {{"about"}, "TEXT"},
    {{"note"}, "TEXT"},
    {{"type"}, "COLUMN"},
    {{"ids"}, "COLUMN"},
    {{"plain-legend"}, nullptr},
    {{"sphere-size"}, "STEP"},
    {{"line-width"}, "STEP"},
    {{"label-size"}, "STEP"},
    {{"format"}, "FORMAT"},
    {{"delimiter"}, "CHAR"},
    {{"help", "h"}, nullptr},
};

// Marked noreturn so the option readers below can end on Bad without returning a value.
[[noreturn]] void Bad(const QString& problem) {
    throw ImportError(problem);
}

// Bounds are inclusive: --h0 1 and --h0 1000 pass, while --h0 0.5 or text that ParseNumber rejects
// ends parsing with a message quoting the text as typed.
double NumberOption(const QCommandLineParser& parser, const char* name, double low, double high) {
    const QString text = parser.value(QLatin1String(name));
    const std::optional<double> value = ParseNumber(text);
    // isfinite also rejects NaN, which would otherwise slip through both range comparisons.
    if (!value || !std::isfinite(*value) || *value < low || *value > high)
        Bad(QStringLiteral("--%1 takes a number from %2 to %3, not \"%4\".")
                .arg(QLatin1String(name))
                .arg(low)
                .arg(high)
                .arg(text));
    return *value;
}

// Shared by --unit and --display-unit, so both accept the same unit names and the message names
// the option actually used.
DistanceUnit UnitOption(const QCommandLineParser& parser, const char* name) {
    const QString text = parser.value(QLatin1String(name));
    if (const auto unit = DistanceUnitFromOption(text))
        return *unit;
    Bad(QStringLiteral("--%1 takes AU, ly, kly, Mly, Gly, pc, kpc, Mpc or Gpc, not \"%2\".")
            .arg(QLatin1String(name), text));
}

SkySystem SystemOption(const QString& text, const char* option) {
    // Case and surrounding spaces are ignored: " Galactic " gives SkySystem::Galactic.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("equatorial"))
        return SkySystem::Equatorial;
    if (t == QLatin1String("galactic"))
        return SkySystem::Galactic;
    if (t == QLatin1String("supergalactic"))
        return SkySystem::Supergalactic;
    Bad(QStringLiteral("--%1 takes equatorial, galactic or supergalactic, not \"%2\".")
            .arg(QLatin1String(option), text));
}

bool SwitchOption(const QCommandLineParser& parser, const char* name) {
    const QString text = parser.value(QLatin1String(name));
    // Accepts on/true and off/false in any case; anything else, including an empty value, is an
    // error.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("on") || t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("off") || t == QLatin1String("false"))
        return false;
    Bad(QStringLiteral("--%1 takes on or off, not \"%2\".").arg(QLatin1String(name), text));
}

KeepRule KeepOption(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("nearest"))
        return KeepRule::Nearest;
    if (t == QLatin1String("brightest"))
        return KeepRule::Brightest;
    if (t == QLatin1String("first"))
        return KeepRule::First;
    Bad(QStringLiteral("--keep takes nearest, brightest or first, not \"%1\".").arg(text));
}

TableFormat FormatOption(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("csv"))
        return TableFormat::Csv;
    // "vizier" and "tsv" both select the tab-separated VizieR format.
    if (t == QLatin1String("vizier") || t == QLatin1String("tsv"))
        return TableFormat::Vizier;
    if (t == QLatin1String("votable"))
        return TableFormat::VoTable;
    if (t == QLatin1String("fits"))
        return TableFormat::Fits;
    Bad(QStringLiteral("--format takes csv, vizier, votable or fits, not \"%1\".").arg(text));
}

QChar DelimiterOption(const QString& text) {
    // Unlike the other readers, this one neither trims nor lowers its input: "tab" and the two
    // typed characters backslash-t mean a tab, "Tab" does not.
    if (text == QLatin1String("tab") || text == QLatin1String("\\t"))
        return QLatin1Char('\t');
    // One character that is neither a double quote nor a letter or digit: "|" or ";" pass, while
    // "x", "7" and ",," are rejected.
    if (text.size() == 1 && text[0] != QLatin1Char('"') && !text[0].isLetterOrNumber())
        return text[0];
    Bad(QStringLiteral("--delimiter takes one character such as , or ; (or tab), not \"%1\".")
            .arg(text));
}

// value() gives an empty string for an option not given, so every column field is assigned, and an
// unnamed column ends up empty.
void ReadColumns(const QCommandLineParser& p, ImportOptions& o) {
    o.NameColumn = p.value(QStringLiteral("name"));
    o.RaColumn = p.value(QStringLiteral("ra"));
    o.DecColumn = p.value(QStringLiteral("dec"));
    o.LonColumn = p.value(QStringLiteral("lon"));
    o.LatColumn = p.value(QStringLiteral("lat"));
    o.DistanceColumn = p.value(QStringLiteral("distance"));
    o.RedshiftColumn = p.value(QStringLiteral("redshift"));
    o.DistModColumn = p.value(QStringLiteral("distmod"));
    o.MagnitudeColumn = p.value(QStringLiteral("mag"));
    o.ColourByColumn = p.value(QStringLiteral("colour-by"));
    o.TypeColumn = p.value(QStringLiteral("type"));
    o.IdsColumn = p.value(QStringLiteral("ids"));
}

void ReadConversion(const QCommandLineParser& p, ImportOptions& o) {
    // Each option below is read only when given, so an absent one leaves its ImportOptions field
    // untouched.
    if (p.isSet(QStringLiteral("frame"))) {
        o.Frame = SkyFrameFromOption(p.value(QStringLiteral("frame")));
        if (!o.Frame)
            Bad(QStringLiteral("--frame takes icrs, fk5 (j2000), fk4 (b1950), galactic or "
                               "supergalactic, not \"%1\".")
                    .arg(p.value(QStringLiteral("frame"))));
    }
    if (p.isSet(QStringLiteral("unit")))
        o.Unit = UnitOption(p, "unit");
    if (p.isSet(QStringLiteral("h0")))
        o.HubbleConstant = NumberOption(p, "h0", 1, 1000);
    if (p.isSet(QStringLiteral("colour"))) {
        o.Colour = ColourFromOption(p.value(QStringLiteral("colour")));
        if (!o.Colour)
            Bad(QStringLiteral("--colour takes one of %1, not \"%2\".")
                    .arg(ColourNameList(), p.value(QStringLiteral("colour"))));
    }
    // Several --colour-map options add up, so that a long map can be given a part at a time.
    if (p.isSet(QStringLiteral("colour-map")))
        o.ColourMap = ParseColourMap(p.values(QStringLiteral("colour-map")).join(QLatin1Char(',')));
    if (p.isSet(QStringLiteral("labels"))) {
        const auto rule = LabelRuleFromOption(p.value(QStringLiteral("labels")));
        if (!rule)
            Bad(QStringLiteral(
                    "--labels takes all, none, nearest:N, brightest:N or column:NAME, not \"%1\".")
                    .arg(p.value(QStringLiteral("labels"))));
        // Dereferenced only after the empty result has already ended parsing.
        o.Labels = *rule;
    }
    if (p.isSet(QStringLiteral("keep")))
        o.Keep = KeepOption(p.value(QStringLiteral("keep")));
    // Always assigned: false when --strict is absent.
    o.Strict = p.isSet(QStringLiteral("strict"));
}

void ReadHeader(const QCommandLineParser& p, ImportOptions& o) {
    // Always assigned; an absent --title gives an empty string.
    o.Title = p.value(QStringLiteral("title")).trimmed();
    if (p.isSet(QStringLiteral("display-system")))
        o.DisplaySystem = SystemOption(p.value(QStringLiteral("display-system")), "display-system");
    if (p.isSet(QStringLiteral("display-unit")))
        o.DisplayUnit = UnitOption(p, "display-unit");
    // "default" leaves the value to the viewer, as the header's "Default" does.
    const auto isDefault = [&p](const char* name) {
        return p.value(QLatin1String(name))
                   .trimmed()
                   .compare(QLatin1String("default"), Qt::CaseInsensitive) == 0;
    };
    if (p.isSet(QStringLiteral("camera"))) {
        // With "default" the viewer chooses and CameraZ is not read or changed; any other value
        // must be a number from −120 to −10, so "50" is an error.
        o.ViewerCamera = isDefault("camera");
        if (!o.ViewerCamera)
            o.CameraZ = NumberOption(p, "camera", -120, -10);
    }
    if (p.isSet(QStringLiteral("grid-raise"))) {
        o.ViewerGridRaise = isDefault("grid-raise");
        if (!o.ViewerGridRaise)
            o.GridRaise = NumberOption(p, "grid-raise", -50, 50);
    }
    // The three size steps share one check by pairing each option name with a pointer to its
    // field.
    for (const auto& [name, step] :
         {std::pair{"sphere-size", &o.SphereSize}, std::pair{"line-width", &o.LineWidth},
          std::pair{"label-size", &o.LabelSize}}) {
        if (p.isSet(QLatin1String(name))) {
            const double value = NumberOption(p, name, -8, 8);
            // NumberOption has already bounded the value to −8..8, so the cast cannot overflow;
            // only fractions are left to reject, for example 2.5 fails while 3 gives 3.
            if (value != std::floor(value))
                Bad(QStringLiteral("--%1 takes a whole number from -8 to 8, not \"%2\".")
                        .arg(QLatin1String(name), p.value(QLatin1String(name))));
            *step = int(value);
        }
    }
    // Unlike the other header fields, these flags are assigned whether or not they are given.
    o.SecondGrid = p.isSet(QStringLiteral("second-grid"));
    if (p.isSet(QStringLiteral("record-system")))
        o.RecordSystem = SystemOption(p.value(QStringLiteral("record-system")), "record-system");
    if (p.isSet(QStringLiteral("lines-switch")))
        o.LinesOn = SwitchOption(p, "lines-switch");
    if (p.isSet(QStringLiteral("labels-switch")))
        o.LabelsOn = SwitchOption(p, "labels-switch");
    // Always assigned, trimmed, and empty when --map is absent.
    o.Map = p.value(QStringLiteral("map")).trimmed();
    const QStringList about = p.values(QStringLiteral("about"));
    const QStringList notes = p.values(QStringLiteral("note"));
    // The counts are checked before anything is copied, so too many lines set neither list.
    if (about.size() > 4)
        Bad(QStringLiteral("--about can be given at most 4 times: the header has 4 lines for "
                           "people."));
    if (notes.size() > 2)
        Bad(QStringLiteral("--note can be given at most 2 times: the header has 2 notes."));
    // The texts are copied in the order they were given on the command line.
    o.About.assign(about.begin(), about.end());
    o.Notes.assign(notes.begin(), notes.end());
    // Counts are shown unless --plain-legend is given.
    o.LegendCounts = !p.isSet(QStringLiteral("plain-legend"));
}

QString DefaultOutput(const QString& input) {
    // completeBaseName drops only the last suffix ("cat.v2.csv" gives "cat.v2"), and the file goes
    // to the current folder, not the input's.
    const QString base = QFileInfo(input).completeBaseName();
    // An empty base name, as for a file named only ".csv", falls back to "imported.txt".
    return QDir::current().filePath((base.isEmpty() ? QStringLiteral("imported") : base) +
                                    QStringLiteral(".txt"));
}

} // namespace

ImportCommand ParseImportCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Lets a single dash start a long option, so "-force" works like "--force"; "-o" and "-h"
    // still match because those are option names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& option : Options) {
        // A value name makes the option take a value; a null one makes it a flag.
        parser.addOption(option.valueName ? QCommandLineOption(option.names, QString(),
                                                               QLatin1String(option.valueName))
                                          : QCommandLineOption(option.names));
    }
    // The description is left empty because the help text is a fixed string kept in
    // ImportHelpText.
    parser.addPositionalArgument(QStringLiteral("INPUT"), QString());
    // parse(), unlike process(), does not end the program on an error, so unknown options and
    // missing values become an ImportError like every other problem.
    if (!parser.parse(arguments))
        Bad(parser.errorText() + QLatin1Char('.'));
    ImportCommand command;
    command.Help = parser.isSet(QStringLiteral("help"));
    // Help wins over every other check, so "--help" with no input file or with bad options that
    // parsed still returns normally.
    if (command.Help)
        return command;
    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty())
        Bad(QStringLiteral("No table given: name the file to import."));
    if (inputs.size() > 1)
        Bad(QStringLiteral("One table at a time: \"%1\" and \"%2\" were given.")
                .arg(inputs[0], inputs[1]));
    command.Input = inputs.first();
    // An explicit path is used exactly as typed, without adding ".txt".
    command.Output.Path = parser.isSet(QStringLiteral("output"))
                              ? parser.value(QStringLiteral("output"))
                              : DefaultOutput(command.Input);
    command.Output.Force = parser.isSet(QStringLiteral("force"));
    command.AddToList = parser.isSet(QStringLiteral("add-to-list"));
    // The readers run in this order, so when several options are bad, the error reported is the
    // first one met along this order.
    ReadColumns(parser, command.Options);
    ReadConversion(parser, command.Options);
    ReadHeader(parser, command.Options);
    // Format and delimiter are set only when given, leaving them to be worked out from the content
    // otherwise.
    if (parser.isSet(QStringLiteral("format")))
        command.Read.Format = FormatOption(parser.value(QStringLiteral("format")));
    if (parser.isSet(QStringLiteral("delimiter")))
        command.Read.Delimiter = DelimiterOption(parser.value(QStringLiteral("delimiter")));
    return command;
}

QString ImportHelpText() {
    // The help is a fixed raw string, separate from the Options table, so a new or renamed option
    // needs an edit here as well.
    return QStringLiteral(R"(usage: orvanta-import [options] INPUT [-o OUTPUT.txt]

Makes a galaxy set file for the viewer from a catalogue table: CSV, a VizieR
download (tab-separated), a VOTable or a FITS table. The format is told from the
content. Without -o the set is written to the current folder under the table's
name ("galaxies.csv" gives "galaxies.txt").

Examples:
  A VizieR download (tab-separated, with its units row) of a catalogue with
  RAJ2000, DEJ2000 and Dist columns, added to the viewer's list:
    orvanta-import asu.tsv -o "Nearby galaxies.txt" --add-to-list
  A CSV file with columns name,ra,dec,dist_mpc,type, coloured by type:
    orvanta-import galaxies.csv --colour-by type -o "My galaxies.txt"

Output:
  -o, --output FILE.txt   the set file to write (through a temporary file)
  --force                 replace an existing file
  --add-to-list           name the set in "Orvanta List.txt" beside it
  --strict                stop at the first bad row instead of leaving it out

Columns (found by VOTable UCDs or usual names; these pick them by name):
  --name COLUMN           galaxy names (Name, MAIN_ID, ID)
  --ra COLUMN, --dec COLUMN
                          right ascension and declination, degrees or
                          sexagesimal ("12 30 49.4", "12h30m49.4s", "+12:23:28")
  --lon COLUMN, --lat COLUMN
                          galactic (GLON, GLAT) or supergalactic (SGL, SGB)
                          longitude and latitude, with --frame
  --distance COLUMN       distances (Dist, D, Distance; "dist_kpc" says its unit)
  --distmod COLUMN        distance moduli m - M (DM, m-M)
  --redshift COLUMN       redshifts, for distances by the Hubble law (z, Redshift)
  --mag COLUMN            magnitudes, for --keep and --labels brightest
  --colour-by COLUMN      one colour and legend row per value (default: the
                          morphological type column, if there is one)

Conversion:
  --frame FRAME           icrs, fk5 (j2000), fk4 (b1950), galactic or
                          supergalactic (default: from the column names or the
                          file, else icrs)
  --unit UNIT             unit of the distance column: AU, ly, kly, Mly, Gly,
                          pc, kpc, Mpc or Gpc (default: the column's own)
  --h0 H0                 Hubble constant in km/s/Mpc for redshifts (default 70)
  --colour NAME           one colour for every galaxy
  --colour-map MAP        colours by hand: "E=Orange,S0=Yellow,Sa=Blue"; other
                          values go to one "Other" row; a value in double
                          quotes may hold commas; several add up
  --labels RULE           all, none, nearest:N or brightest:N: whose labels show
                          always (default: all for 20 galaxies or fewer, else
                          the 20 nearest, or brightest with magnitudes); or
                          column:NAME, each row's always, follow or never
  --keep RULE             nearest, brightest or first: which 5800 rows a larger
                          table keeps (default nearest)

Header:
  --title TEXT            the set's title (default: the table's file name)
  --display-system SYSTEM equatorial, galactic or supergalactic (default: the
                          table's own)
  --display-unit UNIT     unit of the scene and its captions (default: one that
                          gives short numbers)
  --camera Z              camera distance, -120 to -10, or default for the
                          viewer's own (default: the whole set in view)
  --grid-raise H          grid height, -50 to 50, or default for the viewer's
                          own (default: as the camera needs)
  --sphere-size STEP, --line-width STEP, --label-size STEP
                          size steps, -8 to 8 (default 0)
  --second-grid           show the second grid, at the display system's plane
  --lines-switch ON|OFF   the Drop lines switch at the start (default on)
  --labels-switch ON|OFF  the Labels switch at the start (default: as --labels)
  --map NAME              the map the set is drawn over (a map in the list's folder)
  --about TEXT            a line for people at the top (up to 4 times)
  --note TEXT             a note in the header (up to 2 times)
  --plain-legend          legend rows without the number of galaxies

Records:
  --record-system SYSTEM  the sky system the records are written in (default:
                          the one shown)
  --type COLUMN           a text for each galaxy's "Type" line
  --ids COLUMN            a text for each galaxy's "Identifiers" line

Reading:
  --format FORMAT         csv, vizier, votable or fits, if the content misleads
  --delimiter CHAR        the CSV delimiter, if not , ; or tab

Errors end the program with status 1 and write nothing. Rows with a missing or
bad value are left out and listed (the first ten, then a count).
)");
}

} // namespace orvanta::import

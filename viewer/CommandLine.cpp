/*
 * Turns the viewer's arguments into ViewerOptions, an error text or a help text. Script options
 * are taken out of the argument list first by TakeScriptSources, and QCommandLineParser parses
 * what remains. Help is checked before the empty-value and export checks. CheckExportOptions fills
 * the size and frame settings and returns the first problem it finds. Options are only set when no
 * error text was produced, so a returned result carries exactly one of Options, Error or Help.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cmath>

namespace orvanta {

namespace {

// Appended after the parser's own help and the view script help when --help is given.
const char* const HelpTail = R"(
With --snapshot or --frames the window is not shown and the animations run on a manual clock
that only wait and the frames move on, so the pictures are the same on every machine. Errors
go to stderr with status 1, and nothing is written after one.

Examples:
  orvanta "My galaxies.txt"
  orvanta --set "Local Group" --do "set TBRotX 300; click BtnLabelsOnOff" --snapshot view.png
  orvanta --do "click BnStartAnimation" --frames movie --fps 25 --seconds 40 --size 1280x720
)";

std::optional<QSize> ParseSize(const QString& text) {
    // One to five digits a side, so toInt cannot overflow; the range check then applies the
    // limits, e.g. 20000x100 matches the pattern but fails because 20000 is above MaxExportSide.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto fits = [](int side) { return side >= MinExportSide && side <= MaxExportSide; };
    if (!fits(size.width()) || !fits(size.height()))
        return std::nullopt;
    return size;
}

QString CheckExportOptions(const QCommandLineParser& parser, ViewerOptions& options) {
    if (parser.isSet(QStringLiteral("size"))) {
        const QString text = parser.value(QStringLiteral("size"));
        const std::optional<QSize> size = ParseSize(text);
        if (!size)
            return QStringLiteral("--size: '%1' is not a size such as 1306x765 (each side %2 to "
                                  "%3 pixels)")
                .arg(text)
                .arg(MinExportSide)
                .arg(MaxExportSide);
        options.Size = *size;
    }
    // --fps and --seconds only mean something with --frames; giving either without it is refused
    // rather than ignored.
    const bool frames = parser.isSet(QStringLiteral("frames"));
    for (const char* name : {"fps", "seconds"})
        if (!frames && parser.isSet(QString::fromLatin1(name)))
            return QStringLiteral("--%1 needs --frames DIR").arg(QString::fromLatin1(name));
    // Without --frames nothing more is checked: FramesPerSecond keeps its default 25 and Seconds
    // stays 0.
    if (!frames)
        return {};
    options.FramesFolder = parser.value(QStringLiteral("frames"));
    if (parser.isSet(QStringLiteral("fps"))) {
        const QString text = parser.value(QStringLiteral("fps"));
        bool ok = false;
        // A text that is not a whole number, such as 2.5, leaves ok false and gets the same
        // message as 0 or 300.
        options.FramesPerSecond = text.toInt(&ok);
        if (!ok || options.FramesPerSecond < 1 || options.FramesPerSecond > MaxFramesPerSecond)
            return QStringLiteral("--fps: '%1' is not a whole number from 1 to %2")
                .arg(text)
                .arg(MaxFramesPerSecond);
    }
    // Unlike --fps, --seconds has no default: a frame export must say how long it runs.
    if (!parser.isSet(QStringLiteral("seconds")))
        return QStringLiteral("--frames needs --seconds S, how long the movie runs");
    const QString text = parser.value(QStringLiteral("seconds"));
    bool ok = false;
    options.Seconds = text.toDouble(&ok);
    // isfinite keeps infinite and NaN values out, which would otherwise reach the frame count.
    if (!ok || !std::isfinite(options.Seconds) || options.Seconds <= 0)
        return QStringLiteral("--seconds: '%1' is not a number of seconds above 0").arg(text);
    // Rounding can leave no frames: 0.01 s at 25 fps is 0.25, rounded to 0, and is refused. The
    // message recomputes the count with llround because FrameCount caps it at MaxExportFrames + 1.
    if (options.FrameCount() < 1 || options.FrameCount() > MaxExportFrames)
        return QStringLiteral("--seconds %1 at %2 frames a second makes %3 frames; from 1 to %4 "
                              "can be written")
            .arg(text)
            .arg(options.FramesPerSecond)
            .arg(std::llround(options.Seconds * options.FramesPerSecond))
            .arg(MaxExportFrames);
    return {};
}

} // namespace

// Counts above the limit become MaxExportFrames + 1 before the int conversion, so a huge Seconds
// cannot overflow int and still fails the range check. For example, 5000 s at 25 fps is 125000,
// returned as 100000.
int ViewerOptions::FrameCount() const {
    const double frames = std::round(Seconds * FramesPerSecond);
    return frames > MaxExportFrames ? MaxExportFrames + 1 : int(frames);
}

CommandLineResult ParseViewerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows galaxy sets in 3D. Without arguments: the sets of the list file "
                       "beside the program, the first one rendered."));
    parser.addPositionalArgument(QStringLiteral("SETFILE"),
                                 QStringLiteral("Set files to add after the list file's sets; the "
                                                "first is rendered. Their maps are looked for "
                                                "in their own folders."),
                                 QStringLiteral("[SETFILE...]"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    parser.addOption(help);
    parser.addOptions({
        {QStringLiteral("set"), QStringLiteral("Renders the list entry ENTRY first."),
         QStringLiteral("ENTRY")},
        {QStringLiteral("do"),
         QStringLiteral("Runs actions after the first render (may be repeated)."),
         QStringLiteral("ACTIONS")},
        {QStringLiteral("script"),
         QStringLiteral("Runs the actions in FILE, one a line (may be repeated; with --do, in "
                        "the order given)."),
         QStringLiteral("FILE")},
        {QStringLiteral("snapshot"),
         QStringLiteral("Writes the 3D view after the actions as a PNG picture and exits."),
         QStringLiteral("FILE.png")},
        {QStringLiteral("frames"),
         QStringLiteral("Writes DIR/frame-00001.png ... while the animations run and exits."),
         QStringLiteral("DIR")},
        {QStringLiteral("fps"), QStringLiteral("Frames a second for --frames (default 25)."),
         QStringLiteral("N")},
        {QStringLiteral("seconds"), QStringLiteral("How long --frames runs."), QStringLiteral("S")},
        {QStringLiteral("size"),
         QStringLiteral("Size of the 3D view and of exported pictures (default: the view in the "
                        "normal window)."),
         QStringLiteral("WxH")},
        {QStringLiteral("declutter"),
         QStringLiteral("Where galaxy labels overlap on screen, shows only the label of the "
                        "galaxy nearer the camera (the D key switches this in the view).")},
    });

    CommandLineResult result;
    // The script sources are removed from a copy; the parser sees only the arguments left over.
    QStringList rest = arguments;
    std::vector<ScriptSource> script;
    try {
        // TakeScriptSources reports problems by throwing ViewScriptError, which becomes the
        // result's error text here.
        script = TakeScriptSources(rest);
    } catch (const ViewScriptError& error) {
        result.Error = error.message();
        return result;
    }
    // parse rather than process, so an unknown option becomes an error text instead of the parser
    // ending the program.
    if (!parser.parse(rest)) {
        result.Error = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.Help = parser.helpText() + QLatin1Char('\n') + ViewScriptHelp() +
                      QString::fromLatin1(HelpTail);
        return result;
    }
    // An empty --snapshot or --frames value would make Exports() read false although the option
    // was given, so empty and blank values are refused before anything is filled in.
    for (const char* name : {"set", "snapshot", "frames"})
        for (const QString& value : parser.values(QString::fromLatin1(name)))
            if (value.trimmed().isEmpty()) {
                result.Error =
                    QStringLiteral("--%1 is given an empty value").arg(QLatin1String(name));
                return result;
            }
    ViewerOptions options;
    options.SetFiles = parser.positionalArguments();
    options.SetEntry = parser.value(QStringLiteral("set"));
    options.Script = std::move(script);
    options.Snapshot = parser.value(QStringLiteral("snapshot"));
    options.Declutter = parser.isSet(QStringLiteral("declutter"));
    result.Error = CheckExportOptions(parser, options);
    // On an export error Options stays unset, even though CheckExportOptions has already filled
    // part of it.
    if (result.Error.isEmpty())
        result.Options = std::move(options);
    return result;
}

} // namespace orvanta

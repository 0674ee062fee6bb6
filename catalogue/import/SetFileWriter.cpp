/*
 * Turns SetFileContents into the bytes of a set file. AppendHeader, AppendLegend and one
 * AppendRecord per record add whole lines to one list, in that order, and SetFileText joins them.
 * Every free-text value passes through OneLine, so nothing a table holds can add or split a line.
 * Numbers are written so that the reader gets back what was meant: angles with fixed decimals,
 * never a negative zero or a full circle, and distances as the shortest round-trip text.
 */
#include "SetFileWriter.h"

#include "DistanceUnits.h"
#include "SetWords.h"
#include "ValueLines.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace orvanta::import {

namespace {

// Far below the reader's line limit, far above any real name or title.
constexpr int LongestValue = 300;

QString Caption(const QString& text) {
    // The third argument cuts a longer caption, so the value always starts right after
    // CaptionColumns characters, whatever the caption's length.
    return text.leftJustified(CaptionColumns, QLatin1Char(' '), true);
}

// One line of text: control and line-separator characters become blanks, surrounding
// blanks go, and a value too long is cut (never inside a surrogate pair).
QString OneLine(const QString& text) {
    QString line = text;
    for (QChar& c : line) {
        const char16_t u = c.unicode();
        // C0 controls, DEL, NEL and the Unicode line and paragraph separators are each swapped one
        // for one, so the length holds until the trim.
        if (u < 32 || u == 127 || u == 0x85 || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    line = line.trimmed();
    if (line.size() > LongestValue) {
        qsizetype end = LongestValue;
        // If the cut would keep a high surrogate without its low half, one character less is kept;
        // the second trim drops any blanks the cut left at the end.
        if (line[end - 1].isHighSurrogate())
            --end;
        line = line.left(end).trimmed();
    }
    return line;
}

QString ValueLine(const QString& caption, const QString& value) {
    return Caption(caption) + OneLine(value);
}

// Fixed decimals without a negative zero; a right ascension that rounds up to 24 h is 0 h.
QString AngleText(double value, int decimals, double fullCircle = 0) {
    QString text = QString::number(value, 'f', decimals);
    // This compares the rounded text, not the value: 23.99999999999 h with 10 decimals prints as
    // 24.0000000000 and is written as 0.0000000000. Latitudes pass no full circle and are never
    // wrapped.
    if (fullCircle > 0 && text.toDouble() >= fullCircle)
        text = QString::number(0.0, 'f', decimals);
    // -0.0000001 with 9 decimals prints as -0.000000000; the sign is dropped only when the text
    // reads as zero.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0)
        text.remove(0, 1);
    return text;
}

// The shortest text that reads back as the same double: a table's "8.2" stays "8.2" and
// nothing is lost. Plain digits where that stays short ("100000", not "1e+05"); the reader
// takes the exponent form for the rest.
QString DistanceText(double value) {
    const double size = std::abs(value);
    // Zero and sizes from 1e-4 up to below 1e15 use fixed notation; 1e-5, for one, comes out as
    // 1e-05.
    if (value == 0 || (size >= 1e-4 && size < 1e15))
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString HeaderNumber(const std::optional<double>& value) {
    return value ? QString::number(*value, 'g', 6) : QStringLiteral("Default");
}

QString OnOff(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

QString UnitName(DistanceUnit unit) {
    QString name;
    DistanceUnitName(unit, name);
    return name;
}

void AppendHeader(const SetFileContents& s, QStringList& lines) {
    for (const QString& about : s.About)
        lines << OneLine(about);
    // This chain runs in the order the reader expects; a blank or all-space map is written as
    // none.
    lines << ValueLine(QStringLiteral("Title"), s.Title)
          << ValueLine(QStringLiteral("Distance unit of records"), UnitName(s.InputUnit))
          << ValueLine(QStringLiteral("Sky system of records"), SkySystemWord(s.InputSystem))
          << ValueLine(QStringLiteral("Sky system shown"), SkySystemWord(s.DisplaySystem))
          << ValueLine(QStringLiteral("Distance unit shown"), UnitName(s.DisplayUnit))
          << ValueLine(QStringLiteral("Default colour"), ColourName(s.DefaultColour))
          << ValueLine(QStringLiteral("Sphere size (-8 to 8)"),
                       QString::number(s.SphereStep.Shown()))
          << ValueLine(QStringLiteral("Drop line width (-8 to 8)"),
                       QString::number(s.LineStep.Shown()))
          << ValueLine(QStringLiteral("Label size (-8 to 8)"), QString::number(s.LabelStep.Shown()))
          << ValueLine(QStringLiteral("Drop lines on"), OnOff(s.LinesOn))
          << ValueLine(QStringLiteral("Labels on"), OnOff(s.LabelsOn))
          << ValueLine(QStringLiteral("Second grid on"), OnOff(s.SecondGridOn))
          << ValueLine(QStringLiteral("Camera distance (-120..-10)"), HeaderNumber(s.CameraZ))
          << ValueLine(QStringLiteral("Grid raise (-50..50)"), HeaderNumber(s.GridRaise))
          << ValueLine(QStringLiteral("Map"),
                       s.Map.trimmed().isEmpty() ? QStringLiteral("none") : s.Map);
    for (const QString& note : s.Notes)
        lines << ValueLine(QStringLiteral("Note"), note);
}

void AppendLegend(const SetFileContents& s, QStringList& lines) {
    // An empty legend is a single line with no record-count line after it. Otherwise there is a
    // heading, one line per entry with its colour name as caption, the &&& end line and the count
    // line.
    if (s.Legend.empty()) {
        lines << QStringLiteral("No legend");
        return;
    }
    lines << QStringLiteral("Legend (colour, meaning)");
    for (const LegendEntry& entry : s.Legend)
        lines << ValueLine(ColourName(entry.Colour), entry.Text);
    lines << ValueLine(QStringLiteral("&&&"), QStringLiteral("end of legend"))
          << QStringLiteral("Galaxies follow, ten lines each (%1 records)").arg(s.Records.size());
}

struct RecordCaptions {
    QString Longitude;
    QString Latitude;
    QString Distance;
};

RecordCaptions CaptionsFor(const SetFileContents& s) {
    const QString distance = QStringLiteral("Distance (%1)").arg(UnitName(s.InputUnit));
    // Supergalactic, and any value the switch does not list, falls through to the captions after
    // it.
    switch (s.InputSystem) {
    case SkySystem::Equatorial:
        return {QStringLiteral("Right ascension (h, B1950)"),
                QStringLiteral("Declination (deg, B1950)"), distance};
    case SkySystem::Galactic:
        return {QStringLiteral("Galactic longitude (deg)"),
                QStringLiteral("Galactic latitude (deg)"), distance};
    case SkySystem::Supergalactic:
        break;
    }
    return {QStringLiteral("Supergalactic longitude (deg)"),
            QStringLiteral("Supergalactic latitude (deg)"), distance};
}

void AppendRecord(const SetRecord& r, const SetFileContents& s, const RecordCaptions& captions,
                  QStringList& lines) {
    const bool hours = s.InputSystem == SkySystem::Equatorial;
    // 1e-10 h and 1e-9 degrees: far finer than any catalogue's positions.
    const QString longitude =
        hours ? AngleText(r.Longitude, 10, 24) : AngleText(r.Longitude, 9, 360);
    // These are the ten lines of a record: the ----- separator, then name, both angles, distance,
    // colour, both policies, note and source. The name goes through WrittenName rather than
    // ValueLine, so it also loses its leading stars.
    lines << QStringLiteral("-----") << Caption(QStringLiteral("Name")) + WrittenName(r.Name)
          << Caption(captions.Longitude) + longitude
          << Caption(captions.Latitude) + AngleText(r.Latitude, 9)
          << Caption(captions.Distance) + DistanceText(r.Distance)
          << Caption(QStringLiteral("Colour")) + ColourName(r.Colour)
          << Caption(QStringLiteral("Drop line")) + ShowPolicyWord(r.LinePolicy)
          << Caption(QStringLiteral("Label")) + ShowPolicyWord(r.LabelPolicy)
          << ValueLine(s.RecordNoteCaption, r.Note) << ValueLine(s.RecordSourceCaption, r.Source);
}

} // namespace

QString WrittenName(const QString& name) {
    QString written = OneLine(name);
    qsizetype stars = 0;
    // The whole leading run of stars and blanks is dropped: ** NGC 1 becomes NGC 1, and a name of
    // only stars and blanks becomes empty.
    while (stars < written.size() &&
           (written[stars] == QLatin1Char('*') || written[stars].isSpace()))
        ++stars;
    written = written.mid(stars);
    // "*" is how the layout says that a galaxy has no name.
    return written.isEmpty() ? QStringLiteral("*") : written;
}

QByteArray SetFileText(const SetFileContents& contents) {
    QStringList lines;
    AppendHeader(contents, lines);
    AppendLegend(contents, lines);
    const RecordCaptions captions = CaptionsFor(contents);
    for (const SetRecord& record : contents.Records)
        AppendRecord(record, contents, captions, lines);
    QByteArray text;
    text.reserve(qsizetype(contents.Records.size()) * 400 + 2000);
    for (const QString& line : lines) {
        text += RightTrim(line).toUtf8();
        text += "\r\n";
    }
    return text;
}

} // namespace orvanta::import

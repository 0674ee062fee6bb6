/*
 * Decides which sky frame a table's positions are in, and reads the --frame option. ChooseFrame
 * tries these in order: the option, the kind of position columns, a frame word in the longitude or
 * latitude column's name, and the file's declared equatorial frame. Failing all of them it settles
 * on ICRS, and each answer carries a reason for the summary. Only a declared frame has its equinox
 * checked, through CheckEquinox and EquinoxIs, so an FK5 or FK4 declaration for an equinox other
 * than J2000 or B1950 ends the import with an ImportError.
 */
#include "InputFrame.h"

#include "ImportError.h"
#include "InputFiles.h"

#include <QFileInfo>

namespace orvanta::import {

namespace {

// J2000 is tested before B1950 and ICRS, so a name holding more than one of these words gets FK5.
// "RAJ2000" gives FK5, "RA_ICRS" gives ICRS, and a name with none of the three gives nothing.
std::optional<SkyFrame> FrameInName(const QString& name) {
    if (name.contains(QLatin1String("J2000"), Qt::CaseInsensitive))
        return SkyFrame::Fk5;
    if (name.contains(QLatin1String("B1950"), Qt::CaseInsensitive))
        return SkyFrame::Fk4;
    if (name.contains(QLatin1String("ICRS"), Qt::CaseInsensitive))
        return SkyFrame::Icrs;
    return std::nullopt;
}

// "J2000", "J2000.0", "2000" and the like; an empty equinox means the frame's own.
bool EquinoxIs(const QString& equinox, QChar letter, const char* year) {
    // Trace for J and 2000: " j2000.0 " becomes "J2000.0", then loses its J to give "2000.0", then
    // its ".0" to give "2000", and matches. "B2000" keeps its B, so it does not match.
    QString e = equinox.trimmed().toUpper();
    if (e.isEmpty())
        return true;
    if (e.startsWith(letter))
        e.remove(0, 1);
    if (e.endsWith(QLatin1String(".0")))
        e.chop(2);
    return e == QLatin1String(year);
}

void CheckEquinox(const Table& table, const DeclaredFrame& declared) {
    const bool fk5 = declared.Frame == SkyFrame::Fk5;
    const bool fk4 = declared.Frame == SkyFrame::Fk4;
    // Frames other than FK4 and FK5, such as ICRS, have no equinox to check and pass as they are.
    if ((fk5 && EquinoxIs(declared.Equinox, QLatin1Char('J'), "2000")) ||
        (fk4 && EquinoxIs(declared.Equinox, QLatin1Char('B'), "1950")) || (!fk4 && !fk5))
        return;
    throw ImportError(QStringLiteral("%1 gives its positions in %2 for the equinox %3; only FK5 "
                                     "J2000 and FK4 B1950 are converted. Give positions for one "
                                     "of those, or say which with --frame if the file is wrong.")
                          .arg(OneLineText(QFileInfo(table.Path).fileName()),
                               fk5 ? QStringLiteral("FK5") : QStringLiteral("FK4"),
                               OneLineText(declared.Equinox)));
}

} // namespace

FrameChoice ChooseFrame(const Table& table, const ColumnChoice& columns,
                        const std::optional<SkyFrame>& option) {
    if (option)
        return {*option, QStringLiteral("from --frame")};
    if (columns.Positions == PositionKind::Galactic)
        return {SkyFrame::Galactic, QStringLiteral("galactic columns")};
    if (columns.Positions == PositionKind::Supergalactic)
        return {SkyFrame::Supergalactic, QStringLiteral("supergalactic columns")};
    // One declared frame stands for the whole file, while a table may hold positions in
    // several frames side by side; the names of such columns say which is which.
    for (const int column : {columns.Longitude, columns.Latitude}) {
        // The longitude column is looked at before the latitude column, so its name wins when both
        // name a frame.
        const QString& name = table.Columns[size_t(column)].Name;
        if (const auto named = FrameInName(name))
            return {*named, QStringLiteral("from the column name %1").arg(OneLineText(name))};
    }
    // A declared galactic or supergalactic frame is not taken from the file here. Those come only
    // from the position columns or from --frame; without either, the choice falls through to ICRS.
    if (table.Frame && table.Frame->Frame != SkyFrame::Galactic &&
        table.Frame->Frame != SkyFrame::Supergalactic) {
        CheckEquinox(table, *table.Frame);
        return {table.Frame->Frame, QStringLiteral("as the file declares")};
    }
    return {SkyFrame::Icrs, QStringLiteral("taken as ICRS: the file does not say")};
}

std::optional<SkyFrame> SkyFrameFromOption(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("icrs"))
        return SkyFrame::Icrs;
    if (t == QLatin1String("fk5") || t == QLatin1String("j2000"))
        return SkyFrame::Fk5;
    if (t == QLatin1String("fk4") || t == QLatin1String("b1950"))
        return SkyFrame::Fk4;
    if (t == QLatin1String("galactic"))
        return SkyFrame::Galactic;
    if (t == QLatin1String("supergalactic"))
        return SkyFrame::Supergalactic;
    return std::nullopt;
}

} // namespace orvanta::import

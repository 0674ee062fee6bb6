/*
 * Reads the frame a file names for its coordinates, in the spellings of FITS and VOTable, and
 * merges several such declarations into one, or into none when they differ on frame or equinox.
 */
#include "DeclaredFrames.h"

namespace orvanta::import {

std::optional<SkyFrame> FrameOfSystem(QStringView system) {
    QString name = system.trimmed().toString().toLower();
    // Lower-casing comes first, so "EQ_FK5", "eq_fk5" and "FK5" all end as "fk5".
    if (name.startsWith(QLatin1String("eq_")))
        name.remove(0, 3);
    if (name == QLatin1String("icrs"))
        return SkyFrame::Icrs;
    if (name == QLatin1String("fk5"))
        return SkyFrame::Fk5;
    if (name == QLatin1String("fk4") || name == QLatin1String("fk4-no-e"))
        return SkyFrame::Fk4;
    if (name == QLatin1String("galactic"))
        return SkyFrame::Galactic;
    if (name == QLatin1String("supergalactic"))
        return SkyFrame::Supergalactic;
    return std::nullopt;
}

std::optional<DeclaredFrame>
AgreedFrame(const std::vector<std::optional<DeclaredFrame>>& declarations) {
    if (declarations.empty() || !declarations.front())
        return std::nullopt;
    DeclaredFrame agreed = *declarations.front();
    for (const std::optional<DeclaredFrame>& other : declarations) {
        // A missing declaration counts against agreement, so FK5 J2000 beside any unreadable one
        // gives nothing, as do FK5 J2000 and FK5 B1950.
        if (!other || other->Frame != agreed.Frame || other->Equinox != agreed.Equinox)
            return std::nullopt;
        // Epochs only move stars by their proper motions; different ones leave the frame.
        if (other->Epoch != agreed.Epoch)
            agreed.Epoch.clear();
    }
    return agreed;
}

} // namespace orvanta::import

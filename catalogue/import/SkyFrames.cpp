#include "SkyFrames.h"

#include <erfa.h>
#include <erfam.h>

namespace orvanta::import {

namespace {

// Positions in radians inside this file; degrees at its interface.
struct Radians {
    double Lon = 0;
    double Lat = 0;
};

Radians Fk4FromFk5(Radians p) {
    double r = 0, d = 0, dr = 0, dd = 0, px = 0, rv = 0;
    eraFk524(p.Lon, p.Lat, 0, 0, 0, 0, &r, &d, &dr, &dd, &px, &rv);
    return {r, d};
}

// The inverse of Fk4FromFk5 for a body without motion in FK5: the FK4 position is taken
// at epoch B1950, where the fictitious FK4 proper motion has moved it nowhere yet.
Radians Fk5FromFk4(Radians p) {
    double r = 0, d = 0;
    eraFk45z(p.Lon, p.Lat, 1950.0, &r, &d);
    return {r, d};
}

// ERFA's Hipparcos frame is the ICRS.
Radians Fk5FromIcrs(Radians p) {
    double r = 0, d = 0, dr = 0, dd = 0, px = 0, rv = 0;
    eraH2fk5(p.Lon, p.Lat, 0, 0, 0, 0, &r, &d, &dr, &dd, &px, &rv);
    return {r, d};
}

Radians IcrsFromFk5(Radians p) {
    double r = 0, d = 0, dr = 0, dd = 0, px = 0, rv = 0;
    eraFk52h(p.Lon, p.Lat, 0, 0, 0, 0, &r, &d, &dr, &dd, &px, &rv);
    return {r, d};
}

Radians GalacticFromIcrs(Radians p) {
    Radians g;
    eraIcrs2g(p.Lon, p.Lat, &g.Lon, &g.Lat);
    return g;
}

Radians IcrsFromGalactic(Radians p) {
    Radians e;
    eraG2icrs(p.Lon, p.Lat, &e.Lon, &e.Lat);
    return e;
}

// ERFA has no supergalactic routine. The system is defined in galactic coordinates by
// its north pole (l = 47.37, b = +6.32) and its origin (l = 137.37, b = 0), so its axes
// are those two directions and their cross product; the rotation is built from them
// once, with ERFA's vector routines, rather than from rounded matrix elements.
struct SupergalacticAxes {
    double Rows[3][3];
    SupergalacticAxes() {
        eraS2c(137.37 / ERFA_DR2D, 0.0, Rows[0]);
        eraS2c(47.37 / ERFA_DR2D, 6.32 / ERFA_DR2D, Rows[2]);
        eraPxp(Rows[2], Rows[0], Rows[1]);
    }
};

// Not const only because ERFA's routines take plain arrays; nothing writes to it.
SupergalacticAxes& Axes() {
    static SupergalacticAxes axes;
    return axes;
}

Radians SupergalacticFromGalactic(Radians p) {
    double galactic[3], super[3];
    eraS2c(p.Lon, p.Lat, galactic);
    eraRxp(Axes().Rows, galactic, super);
    Radians s;
    eraC2s(super, &s.Lon, &s.Lat);
    return s;
}

Radians GalacticFromSupergalactic(Radians p) {
    double super[3], galactic[3];
    eraS2c(p.Lon, p.Lat, super);
    eraTrxp(Axes().Rows, super, galactic);
    Radians g;
    eraC2s(galactic, &g.Lon, &g.Lat);
    return g;
}

Radians ToFk4(Radians p, SkyFrame from) {
    switch (from) {
    case SkyFrame::Fk4:
        return p;
    case SkyFrame::Fk5:
        return Fk4FromFk5(p);
    case SkyFrame::Icrs:
        return Fk4FromFk5(Fk5FromIcrs(p));
    case SkyFrame::Galactic:
        return ToFk4(IcrsFromGalactic(p), SkyFrame::Icrs);
    case SkyFrame::Supergalactic:
        break;
    }
    return ToFk4(GalacticFromSupergalactic(p), SkyFrame::Galactic);
}

Radians ToGalactic(Radians p, SkyFrame from) {
    switch (from) {
    case SkyFrame::Galactic:
        return p;
    case SkyFrame::Icrs:
        return GalacticFromIcrs(p);
    case SkyFrame::Fk5:
        return GalacticFromIcrs(IcrsFromFk5(p));
    case SkyFrame::Fk4:
        return ToGalactic(Fk5FromFk4(p), SkyFrame::Fk5);
    case SkyFrame::Supergalactic:
        break;
    }
    return GalacticFromSupergalactic(p);
}

Radians ToSupergalactic(Radians p, SkyFrame from) {
    if (from == SkyFrame::Supergalactic)
        return p;
    return SupergalacticFromGalactic(ToGalactic(p, from));
}

} // namespace

SkyPosition ConvertPosition(const SkyPosition& position, SkyFrame from, SkySystem to) {
    const Radians in{position.Longitude / ERFA_DR2D, position.Latitude / ERFA_DR2D};
    Radians out;
    switch (to) {
    case SkySystem::Equatorial:
        out = ToFk4(in, from);
        break;
    case SkySystem::Galactic:
        out = ToGalactic(in, from);
        break;
    case SkySystem::Supergalactic:
        out = ToSupergalactic(in, from);
        break;
    }
    return {eraAnp(out.Lon) * ERFA_DR2D, out.Lat * ERFA_DR2D};
}

QString FrameName(SkyFrame frame) {
    switch (frame) {
    case SkyFrame::Icrs:
        return QStringLiteral("ICRS");
    case SkyFrame::Fk5:
        return QStringLiteral("FK5 J2000");
    case SkyFrame::Fk4:
        return QStringLiteral("FK4 B1950");
    case SkyFrame::Galactic:
        return QStringLiteral("galactic");
    case SkyFrame::Supergalactic:
        break;
    }
    return QStringLiteral("supergalactic");
}

} // namespace orvanta::import

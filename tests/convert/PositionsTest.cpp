// Positions from every frame to every record system, through the whole path: a table in
// memory, the conversion, the set writer and the viewer's own reader. What the viewer
// reads must agree with ERFA's own conversion within 1e-6 degrees.
#include "SetFileWriter.h"
#include "SkyTransforms.h"
#include "TableConversion.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <functional>

using namespace orvanta;
using namespace orvanta::import;
using namespace orvanta::import::fixture;

namespace {

struct Radec {
    double lon, lat; // degrees
};

// Test points: M31, near RA 0 and 24 h, near the pole, the south, the galactic centre.
const std::vector<Radec> Points = {{10.684708, 41.268750}, {0.0001, -0.5},
                                   {359.9999, 0.25},       {123.4, 89.9},
                                   {187.70593, -72.4},     {266.416837, -29.00781}};

// The expected positions come from ERFA's zero-motion routines, called here on their own.
Radec IcrsToFk5(Radec p) {
    double r, d, dr, dd;
    eraHfk5z(p.lon / ERFA_DR2D, p.lat / ERFA_DR2D, ERFA_DJ00, 0.0, &r, &d, &dr, &dd);
    return {r * ERFA_DR2D, d * ERFA_DR2D};
}
Radec Fk5ToFk4(Radec p) {
    double r, d, dr, dd;
    eraFk54z(p.lon / ERFA_DR2D, p.lat / ERFA_DR2D, 1950.0, &r, &d, &dr, &dd);
    return {r * ERFA_DR2D, d * ERFA_DR2D};
}
Radec Fk4ToFk5(Radec p) {
    double r, d;
    eraFk45z(p.lon / ERFA_DR2D, p.lat / ERFA_DR2D, 1950.0, &r, &d);
    return {r * ERFA_DR2D, d * ERFA_DR2D};
}
Radec Fk5ToIcrs(Radec p) {
    double r, d;
    eraFk5hz(p.lon / ERFA_DR2D, p.lat / ERFA_DR2D, ERFA_DJ00, 0.0, &r, &d);
    return {r * ERFA_DR2D, d * ERFA_DR2D};
}
Radec IcrsToGalactic(Radec p) {
    double l, b;
    eraIcrs2g(p.lon / ERFA_DR2D, p.lat / ERFA_DR2D, &l, &b);
    return {l * ERFA_DR2D, b * ERFA_DR2D};
}
Radec GalacticToIcrs(Radec p) {
    double r, d;
    eraG2icrs(p.lon / ERFA_DR2D, p.lat / ERFA_DR2D, &r, &d);
    return {r * ERFA_DR2D, d * ERFA_DR2D};
}
// The viewer's own galactic-supergalactic rotation is built from the same defining pole
// and origin, independently of the importer's.
Radec GalacticToSuper(Radec p) {
    Radec s;
    GalacticToSupergalactic(p.lon, p.lat, s.lon, s.lat);
    return s;
}
Radec SuperToGalactic(Radec p) {
    Radec g;
    SupergalacticToGalactic(p.lon, p.lat, g.lon, g.lat);
    return g;
}

Radec ToFk4(Radec p, SkyFrame from) {
    switch (from) {
    case SkyFrame::Fk4:
        return p;
    case SkyFrame::Fk5:
        return Fk5ToFk4(p);
    case SkyFrame::Icrs:
        return Fk5ToFk4(IcrsToFk5(p));
    case SkyFrame::Galactic:
        return Fk5ToFk4(IcrsToFk5(GalacticToIcrs(p)));
    case SkyFrame::Supergalactic:
        break;
    }
    return Fk5ToFk4(IcrsToFk5(GalacticToIcrs(SuperToGalactic(p))));
}

Radec ToGalactic(Radec p, SkyFrame from) {
    switch (from) {
    case SkyFrame::Galactic:
        return p;
    case SkyFrame::Icrs:
        return IcrsToGalactic(p);
    case SkyFrame::Fk5:
        return IcrsToGalactic(Fk5ToIcrs(p));
    case SkyFrame::Fk4:
        return IcrsToGalactic(Fk5ToIcrs(Fk4ToFk5(p)));
    case SkyFrame::Supergalactic:
        break;
    }
    return SuperToGalactic(p);
}

Radec Expected(Radec p, SkyFrame from, SkySystem to) {
    if (to == SkySystem::Equatorial)
        return ToFk4(p, from);
    if (to == SkySystem::Galactic)
        return ToGalactic(p, from);
    return from == SkyFrame::Supergalactic ? p : GalacticToSuper(ToGalactic(p, from));
}

double SeparationDegrees(Radec a, Radec b) {
    return eraSeps(a.lon / ERFA_DR2D, a.lat / ERFA_DR2D, b.lon / ERFA_DR2D, b.lat / ERFA_DR2D) *
           ERFA_DR2D;
}

Table PointsTable(SkyFrame frame) {
    const bool equatorial =
        frame == SkyFrame::Icrs || frame == SkyFrame::Fk5 || frame == SkyFrame::Fk4;
    std::vector<QStringList> rows;
    for (const Radec& p : Points)
        rows.push_back({QString::number(p.lon, 'g', 17), QString::number(p.lat, 'g', 17), "5"});
    return MakeTable({Column(equatorial ? "RA" : "LON", "deg"),
                      Column(equatorial ? "DE" : "LAT", "deg"), Column("Dist", "Mpc")},
                     rows);
}

} // namespace

TEST(Positions, EveryFrameToEverySystemAgreesWithErfaAfterReadingBack) {
    const SkyFrame frames[] = {SkyFrame::Icrs, SkyFrame::Fk5, SkyFrame::Fk4, SkyFrame::Galactic,
                               SkyFrame::Supergalactic};
    const SkySystem systems[] = {SkySystem::Equatorial, SkySystem::Galactic,
                                 SkySystem::Supergalactic};
    for (const SkyFrame frame : frames) {
        for (const SkySystem system : systems) {
            ImportOptions options;
            options.Frame = frame;
            options.DisplaySystem = system;
            if (frame == SkyFrame::Galactic || frame == SkyFrame::Supergalactic) {
                options.LonColumn = "LON";
                options.LatColumn = "LAT";
            }
            const ImportedSet imported = ConvertTable(PointsTable(frame), options);
            const auto set = ReadBack(SetFileText(imported.Contents));
            ASSERT_EQ(set->GalaxyCount, int(Points.size()));
            EXPECT_EQ(set->InputSystem, system);
            for (size_t i = 0; i < Points.size(); ++i) {
                const double hours = system == SkySystem::Equatorial ? 15 : 1;
                const Radec read{set->Longitude[i] * hours, set->Latitude[i]};
                const Radec expected = Expected(Points[i], frame, system);
                EXPECT_LT(SeparationDegrees(read, expected), 1e-6)
                    << "frame " << int(frame) << " to system " << int(system) << ", point " << i
                    << ": read " << read.lon << ", " << read.lat << " expected " << expected.lon
                    << ", " << expected.lat;
            }
        }
    }
}

// Anchors that do not come from the code under test: the IAU 1958 galactic pole is RA
// 12h 49m, Dec +27.4 in FK4 B1950, and supergalactic (0, 0) lies at galactic (137.37, 0).
TEST(Positions, KnownPolesAndOrigins) {
    ImportOptions options;
    options.Frame = SkyFrame::Galactic;
    options.LonColumn = "LON";
    options.LatColumn = "LAT";
    options.DisplaySystem = SkySystem::Equatorial;
    Table pole = MakeTable({Column("LON"), Column("LAT"), Column("Dist", "Mpc")},
                           {{"0", "90", "1"}, {"137.37", "0", "1"}});
    const auto equatorial = ReadBack(SetFileText(ConvertTable(pole, options).Contents));
    EXPECT_LT(
        SeparationDegrees({equatorial->Longitude[0] * 15, equatorial->Latitude[0]}, {192.25, 27.4}),
        1.0 / 3600);
    options.DisplaySystem = SkySystem::Supergalactic;
    const auto super = ReadBack(SetFileText(ConvertTable(pole, options).Contents));
    EXPECT_LT(SeparationDegrees({super->Longitude[1], super->Latitude[1]}, {0, 0}), 1e-9);
}

// The same galaxies written in sexagesimal text, and with plain right ascension in hours
// under a unit that says so, land where their decimal degrees do.
TEST(Positions, SexagesimalTableAgreesWithDegrees) {
    const Table degrees =
        MakeTable({Column("RA", "deg"), Column("DE", "deg"), Column("Dist", "Mpc")},
                  {{"10.684708", "41.26875", "0.78"},
                   {"187.7059166667", "-0.5", "16.4"},
                   {"148.8882208333", "69.0652944444", "3.6"}});
    const Table text = MakeTable(
        {Column("RAJ2000", "\"h:m:s\""), Column("DEJ2000", "\"d:m:s\""), Column("Dist", "Mpc")},
        {{"00 42 44.32992", "+41 16 07.5", "0.78"},
         {"12:30:49.42", "-00:30:00", "16.4"},
         {"09h55m33.173s", "+69d03m55.06s", "3.6"}});
    const Table hours = MakeTable({Column("RA", "h"), Column("DE", "deg"), Column("Dist", "Mpc")},
                                  {{"0.7123138666667", "41.26875", "0.78"},
                                   {"12.51372777778", "-0.5", "16.4"},
                                   {"9.925881388887", "69.0652944444", "3.6"}});
    ImportOptions fk5;
    fk5.Frame = SkyFrame::Fk5; // the text table's names say FK5; the others are told so
    const auto expected = ReadBack(SetFileText(ConvertTable(degrees, fk5).Contents));
    // "-00:30:00" read as north would put the second galaxy a degree away.
    for (const Table* table : {&text, &hours}) {
        const auto set = ReadBack(SetFileText(ConvertTable(*table, fk5).Contents));
        ASSERT_EQ(set->GalaxyCount, 3);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_LT(SeparationDegrees({set->Longitude[i] * 15, set->Latitude[i]},
                                        {expected->Longitude[i] * 15, expected->Latitude[i]}),
                      1e-6)
                << i;
        }
    }
    // Without --frame the text table's column names say FK5 on their own.
    const ImportedSet plain = ConvertTable(text, {});
    EXPECT_TRUE(plain.Contents.About[2].contains("FK5 J2000 (from the column name RAJ2000)"));
}

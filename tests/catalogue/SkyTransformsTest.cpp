// Tests of the sky transforms: quadrant folding, the fixed transforms at known points,
// the poles, inverse pairs and NaN.
#include "SkyTransforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvanta {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

using Transform = void (*)(double, double, double&, double&);

struct NamedTransform {
    const char* Name;
    Transform Apply;
};

constexpr NamedTransform AllTransforms[] = {
    {"EquatorialToGalactic", EquatorialToGalactic},
    {"GalacticToEquatorial", GalacticToEquatorial},
    {"GalacticToSupergalactic", GalacticToSupergalactic},
    {"SupergalacticToGalactic", SupergalacticToGalactic},
    {"EquatorialToSupergalactic", EquatorialToSupergalactic},
    {"SupergalacticToEquatorial", SupergalacticToEquatorial},
};

// Difference of two longitudes folded into -180..180.
double LongitudeDifference(double a, double b) {
    // fmod keeps the sign of a - b, so d lies in -360..360 before folding. For example, a = 10 and
    // b = 350 give -340, which folds to 20.
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

// Great-circle separation in degrees.
double Separation(double lon1, double lat1, double lon2, double lat2) {
    double c = SinDeg(lat1) * SinDeg(lat2) + CosDeg(lat1) * CosDeg(lat2) * CosDeg(lon1 - lon2);
    // Clamping at 1 keeps acos from returning NaN when rounding pushes the cosine of two equal
    // points just above 1.
    return RadiansToDegrees(std::acos(std::min(1.0, c)));
}

TEST(FullCircleAngleTest, PlacesEachDirectionInItsQuadrant) {
    struct Case {
        double y, x, expected;
    };
    // The result is the angle of the point (x, y) measured from +x, in 0..360. (0, 0) gives 90,
    // and a -0.0 y still gives 180 rather than -180. An infinite y or x gives the nearest axis.
    const Case cases[] = {
        {0, 0, 90},   {0, -1, 180},    {-1, 0, 270},    {1, 1, 45},
        {1, -1, 135}, {-1, -1, 225},   {-1, 1, 315},    {0, 1, 0},
        {1, 0, 90},   {-0.0, -1, 180}, {-1, -0.0, 270}, {0, -0.0, 90},
        {Inf, 1, 90}, {1, Inf, 0},     {-Inf, -1, 270}, {-1, -Inf, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " x " << c.x);
        EXPECT_NEAR(FullCircleAngle(c.y, c.x), c.expected, 1e-12);
    }
}

TEST(FullCircleAngleTest, UndefinedDirectionGivesNaNWithoutLooping) {
    const double cases[][2] = {{NaN, 1},   {1, NaN},   {NaN, 0},   {0, NaN},
                               {NaN, NaN}, {Inf, Inf}, {-Inf, Inf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c[0] << " x " << c[1]);
        // The test name asks for two things: a NaN result, and a call that returns.
        EXPECT_TRUE(std::isnan(FullCircleAngle(c[0], c[1])));
    }
}

TEST(ArcSinDegTest, GivesExactRightAnglesAtPlusMinusOne) {
    // Exact equality is required here, not just nearness to 90.
    EXPECT_EQ(ArcSinDeg(1), 90);
    EXPECT_EQ(ArcSinDeg(-1), -90);
    EXPECT_NEAR(ArcSinDeg(0.5), 30, 1e-12);
    EXPECT_TRUE(std::isnan(ArcSinDeg(NaN)));
}

TEST(SkyTransformsTest, KnownPoints) {
    struct Case {
        const char* Name;
        Transform Apply;
        double Longitude, Latitude, ExpectedLongitude, ExpectedLatitude, Tolerance;
    };
    const Case cases[] = {
        {"galactic centre", GalacticToEquatorial, 0, 0, 265.6108, -28.9168, 1e-4},
        {"supergalactic origin", SupergalacticToGalactic, 0, 0, 137.37, 0, 1e-9},
        {"equatorial origin", EquatorialToSupergalactic, 0, 0, 293.157, 12.704, 1e-3},
        // The celestial north pole seen from any right ascension.
        {"celestial pole ra 0", EquatorialToGalactic, 0, 90, 123, 27.4, 1e-9},
        {"celestial pole ra 100", EquatorialToGalactic, 100, 90, 123, 27.4, 1e-9},
        {"celestial pole ra 250", EquatorialToGalactic, 250, 90, 123, 27.4, 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        double lon = 0, lat = 0;
        c.Apply(c.Longitude, c.Latitude, lon, lat);
        EXPECT_NEAR(lon, c.ExpectedLongitude, c.Tolerance);
        EXPECT_NEAR(lat, c.ExpectedLatitude, c.Tolerance);
    }
}

TEST(SkyTransformsTest, SupergalacticNodeIsLongitudeZero) {
    double lon = 0, lat = 0;
    GalacticToSupergalactic(137.37, 0, lon, lat);
    EXPECT_NEAR(lat, 0, 1e-9);
    // Longitude can come back as 360 instead of 0. The difference is therefore folded, and the
    // range check below allows 360.
    EXPECT_NEAR(LongitudeDifference(lon, 0), 0, 1e-9);
    EXPECT_TRUE(lon >= 0 && lon <= 360) << lon;
}

TEST(SkyTransformsTest, DirectSupergalacticRouteDiffersSlightlyFromGalacticRoute) {
    double directLon = 0, directLat = 0;
    EquatorialToSupergalactic(0, 0, directLon, directLat);
    double galLon = 0, galLat = 0, routeLon = 0, routeLat = 0;
    EquatorialToGalactic(0, 0, galLon, galLat);
    GalacticToSupergalactic(galLon, galLat, routeLon, routeLat);

    double apart = Separation(directLon, directLat, routeLon, routeLat);
    EXPECT_LT(apart, 0.05);
    // The direct transform is its own rotation, not the composition of the two others, so it must
    // land close to the two-step result but measurably apart from it.
    EXPECT_GT(apart, 0.01); // the two routes are distinct, not the same rotation
}

// At the pole of the target system the latitude must be a real +-90, not NaN.
TEST(SkyTransformsTest, TargetPolesGiveRealLatitudes) {
    struct Case {
        const char* Name;
        Transform Apply;
        double Longitude, Latitude, ExpectedLatitude;
    };
    const Case cases[] = {
        {"north galactic pole", EquatorialToGalactic, 192.25, 27.4, 90},
        {"south galactic pole", EquatorialToGalactic, 12.25, -27.4, -90},
        {"north celestial pole", GalacticToEquatorial, 123, 27.4, 90},
        {"north supergalactic pole", GalacticToSupergalactic, 47.37, 6.32, 90},
        {"north galactic pole in supergalactic", SupergalacticToGalactic, 90, 6.32, 90},
        {"north supergalactic pole, direct", EquatorialToSupergalactic, 283.2, 15.6167, 90},
        {"north celestial pole in supergalactic", SupergalacticToEquatorial, 26.77, 15.6167, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starting from NaN means a longitude the transform never writes would fail the check.
        double lon = NaN, lat = NaN;
        c.Apply(c.Longitude, c.Latitude, lon, lat);
        EXPECT_NEAR(lat, c.ExpectedLatitude, 1e-6);
        EXPECT_FALSE(std::isnan(lon));
    }
}

// With a pole latitude of 0.08 the sine of the target latitude at the pole rounds to
// 1 + 2^-52 (and -1 - 2^-52 at the south pole); without the limit the result is NaN.
TEST(SkyTransformsTest, RoundingBeyondOneAtThePoleIsLimited) {
    const PoleFrame frame{0.08, 10, 0};
    double lat = NaN, lon = NaN;
    ToPoleSystem(frame, 0.08, 10, lat, lon);
    EXPECT_EQ(lat, 90);
    EXPECT_FALSE(std::isnan(lon));

    // This point is the antipode of the first, giving the same rounding at the south pole.
    ToPoleSystem(frame, -0.08, 190, lat, lon);
    EXPECT_EQ(lat, -90);

    FromPoleSystem(frame, 0.08, 90, lat, lon);
    EXPECT_EQ(lat, 90);
    EXPECT_FALSE(std::isnan(lon));
}

void ExpectRoundTrip(const char* name, Transform forward, Transform back) {
    // The input longitudes run well outside 0..360 so that the outputs are checked for folding
    // into range. The grid is 40 longitudes by 21 latitudes, all exact in binary.
    for (double lon = -355; lon <= 725; lon += 27.5) {
        for (double lat = -85; lat <= 85; lat += 8.5) {
            SCOPED_TRACE(testing::Message() << name << " lon " << lon << " lat " << lat);
            double midLon = 0, midLat = 0, backLon = 0, backLat = 0;
            forward(lon, lat, midLon, midLat);
            EXPECT_TRUE(midLon >= 0 && midLon <= 360) << midLon;
            EXPECT_TRUE(midLat >= -90 && midLat <= 90) << midLat;
            // Stay clear of the target pole, where longitude carries no information.
            if (std::fabs(midLat) > 85)
                continue;
            back(midLon, midLat, backLon, backLat);
            EXPECT_TRUE(backLon >= 0 && backLon <= 360) << backLon;
            // Longitudes are compared modulo 360, because an input of -355 comes back as 5.
            EXPECT_NEAR(LongitudeDifference(backLon, lon), 0, 1e-9);
            EXPECT_NEAR(backLat, lat, 1e-9);
        }
    }
}

TEST(SkyTransformsTest, InversePairsReturnTheInput) {
    ExpectRoundTrip("equatorial-galactic-equatorial", EquatorialToGalactic, GalacticToEquatorial);
    ExpectRoundTrip("galactic-equatorial-galactic", GalacticToEquatorial, EquatorialToGalactic);
    ExpectRoundTrip("galactic-supergalactic-galactic", GalacticToSupergalactic,
                    SupergalacticToGalactic);
    ExpectRoundTrip("supergalactic-galactic-supergalactic", SupergalacticToGalactic,
                    GalacticToSupergalactic);
    ExpectRoundTrip("equatorial-supergalactic-equatorial", EquatorialToSupergalactic,
                    SupergalacticToEquatorial);
    ExpectRoundTrip("supergalactic-equatorial-supergalactic", SupergalacticToEquatorial,
                    EquatorialToSupergalactic);
}

TEST(SkyTransformsTest, NaNInputGivesNaNOutput) {
    const double inputs[][2] = {{NaN, 10}, {10, NaN}, {NaN, NaN}};
    // For each of the six transforms, NaN in either input coordinate must make both outputs NaN.
    for (const NamedTransform& t : AllTransforms) {
        for (const auto& in : inputs) {
            SCOPED_TRACE(testing::Message() << t.Name << " (" << in[0] << ", " << in[1] << ")");
            double lon = 0, lat = 0;
            t.Apply(in[0], in[1], lon, lat);
            EXPECT_TRUE(std::isnan(lon));
            EXPECT_TRUE(std::isnan(lat));
        }
    }
}

} // namespace
} // namespace orvanta

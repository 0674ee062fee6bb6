// Tests of the position pipeline: unit step, dispatch of the sky transforms, the
// supergalactic shift and the Cartesian positions handed to the scene fitting.
#include "PositionPipeline.h"

#include "SceneFitting.h"
#include "SkyTransforms.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvanta {
namespace {

// Decimal point and group separator for the numbers FitScene writes into the captions.
const NumberFormat Format{QStringLiteral("."), QStringLiteral(",")};

// Fixture that fills GalaxySet record arrays directly, so ComputePositions can be run without
// reading a file.
class PositionPipelineTest : public testing::Test {
  protected:
    void AddGalaxy(double longitude, double latitude, double distance) {
        // Post-increment appends at the current count, so the first galaxy lands at index 0 and
        // GalaxyCount ends at the number added.
        const int i = set->GalaxyCount++;
        set->Longitude[i] = longitude;
        set->Latitude[i] = latitude;
        set->Distance[i] = distance;
    }
    // Both units default to Pc, so tests that only pick systems run with equal units, and those
    // skip the distance conversion.
    void Use(SkySystem input, SkySystem display, DistanceUnit inputUnit = DistanceUnit::Pc,
             DistanceUnit displayUnit = DistanceUnit::Pc) {
        set->InputSystem = input;
        set->DisplaySystem = display;
        set->InputUnit = inputUnit;
        set->DisplayUnit = displayUnit;
    }

    // Held by pointer so a case can replace the whole set with a fresh default one.
    std::unique_ptr<GalaxySet> set = std::make_unique<GalaxySet>();
};

TEST_F(PositionPipelineTest, WorkedExamples) {
    struct Case {
        const char* Name;
        SkySystem Input, Display;
        double Longitude, Latitude, Distance;
        double X, Y, Z, Tolerance;
    };
    const Case cases[] = {
        {"equatorial 0h", SkySystem::Equatorial, SkySystem::Equatorial, 0, 0, 1, 1, 0, 0, 0},
        {"equatorial 6h", SkySystem::Equatorial, SkySystem::Equatorial, 6, 0, 2, 0, 2, 0, 1e-15},
        {"equatorial pole", SkySystem::Equatorial, SkySystem::Equatorial, 7, 90, 3, 0, 0, 3, 1e-15},
        {"galactic pole", SkySystem::Galactic, SkySystem::Galactic, 200, 90, 3, 0, 0, 3, 1e-15},
        {"supergalactic pole", SkySystem::Supergalactic, SkySystem::Supergalactic, 45, 90, 3, 0, 0,
         3, 1e-15},
        {"Virgo direction on +x", SkySystem::Supergalactic, SkySystem::Supergalactic, 102.9, 0, 5,
         5, 0, 0, 0},
        {"supergalactic 0 shifted to 257.1", SkySystem::Supergalactic, SkySystem::Supergalactic, 0,
         0, 1, -0.22325, -0.97476, 0, 1e-5},
        {"galactic centre in equatorial", SkySystem::Galactic, SkySystem::Equatorial, 0, 0, 1,
         -0.06699, -0.87276, -0.48354, 1e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new set per case keeps galaxies from earlier rows from staying in the arrays.
        set = std::make_unique<GalaxySet>();
        Use(c.Input, c.Display);
        AddGalaxy(c.Longitude, c.Latitude, c.Distance);
        ComputePositions(*set);
        EXPECT_NEAR(set->RawPositions[0].x, c.X, c.Tolerance);
        EXPECT_NEAR(set->RawPositions[0].y, c.Y, c.Tolerance);
        EXPECT_NEAR(set->RawPositions[0].z, c.Z, c.Tolerance);
    }
}

// Every pair of systems uses its own direct transform (never a route through the third
// system), and supergalactic display always shifts by 102.9 degrees.
TEST_F(PositionPipelineTest, EachSystemPairUsesItsDirectTransform) {
    using Transform = void (*)(double, double, double&, double&);
    // The table is indexed [input][display] by the SkySystem value, so its rows follow the enum
    // order used by the casts below. A nullptr on the diagonal means the systems match and no
    // transform is applied.
    const Transform direct[3][3] = {
        {nullptr, EquatorialToGalactic, EquatorialToSupergalactic},
        {GalacticToEquatorial, nullptr, GalacticToSupergalactic},
        {SupergalacticToEquatorial, SupergalacticToGalactic, nullptr},
    };
    const double longitude = 3.5, latitude = -41.25, distance = 7;
    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            const auto input = static_cast<SkySystem>(from);
            const auto display = static_cast<SkySystem>(to);
            SCOPED_TRACE(testing::Message() << "input " << from << " display " << to);
            set = std::make_unique<GalaxySet>();
            Use(input, display);
            AddGalaxy(longitude, latitude, distance);
            ComputePositions(*set);

            // Equatorial input is in hours, converted by 15 degrees per hour: 3.5h becomes 52.5
            // degrees.
            double lon = input == SkySystem::Equatorial ? longitude * 15 : longitude;
            double lat = latitude;
            // The transform writes its outputs through references that alias its inputs, so lon
            // and lat are updated in place.
            if (direct[from][to] != nullptr)
                direct[from][to](lon, lat, lon, lat);
            // The shift wraps into 0 to 360: a longitude of 50 becomes -52.9, then 307.1.
            if (display == SkySystem::Supergalactic) {
                lon -= 102.9;
                if (lon < 0)
                    lon += 360;
            }
            Vec3d expected;
            SphericalToCartesian(lon, lat, distance, expected);
            // Compared bit for bit, so the pipeline must apply the same operations in the same
            // order as this reference.
            EXPECT_EQ(set->RawPositions[0].x, expected.x);
            EXPECT_EQ(set->RawPositions[0].y, expected.y);
            EXPECT_EQ(set->RawPositions[0].z, expected.z);
        }
    }
}

// The Mpc input is shown in Mly: 1 Mpc is 3.26156 Mly, so 2 Mpc at 0h gives x 6.52312.
TEST_F(PositionPipelineTest, ConvertsDistancesButKeepsTheValuesAsRead) {
    Use(SkySystem::Equatorial, SkySystem::Equatorial, DistanceUnit::Mpc, DistanceUnit::Mly);
    AddGalaxy(0, 0, 2);
    AddGalaxy(6, 0, 1);
    ComputePositions(*set);

    EXPECT_NEAR(set->RawPositions[0].x, 6.52312, 1e-12);
    EXPECT_NEAR(set->RawPositions[1].y, 3.26156, 1e-12);
    // The record keeps hours and the input unit: tools print what the file said.
    EXPECT_EQ(set->Distance[0], 2);
    // ComputePositions converts only the positions it writes, and the stored distance stays in the
    // input unit.
    EXPECT_EQ(set->Distance[1], 1);
    // The stored longitude stays in hours (6), not the 90 degrees used for the position.
    EXPECT_EQ(set->Longitude[1], 6);
}

// 0.5 ly converted from ly to ly comes back as 0.49999999999999994; equal units must
// skip the conversion and use the distance bit for bit.
TEST_F(PositionPipelineTest, EqualUnitsUseTheDistanceAsRead) {
    // Equal units, where a multiply-and-divide round trip would change 0.5 in its last bit.
    Use(SkySystem::Equatorial, SkySystem::Equatorial, DistanceUnit::Ly, DistanceUnit::Ly);
    AddGalaxy(0, 0, 0.5);
    ComputePositions(*set);
    EXPECT_EQ(set->RawPositions[0].x, 0.5);
}

// With no galaxies, ComputePositions leaves entry 0 untouched, yet FitScene still writes a
// caption.
TEST_F(PositionPipelineTest, WritesOnlyTheLiveEntriesAndAlwaysFits) {
    set->RawPositions[0] = Vec3d{-1, -2, -3};
    ComputePositions(*set);
    FitScene(*set, Format);
    EXPECT_EQ(set->RawPositions[0].x, -1);
    EXPECT_TRUE(set->GridCaption.startsWith(QStringLiteral("Base grid is parallel to ")));

    AddGalaxy(0, 0, 1);
    AddGalaxy(12, 0, 1);
    // Entry 2 lies beyond GalaxyCount, so it must keep this value after ComputePositions.
    set->RawPositions[2] = Vec3d{-1, -2, -3};
    ComputePositions(*set);
    FitScene(*set, Format);
    // The galaxy at 12h, which is 180 degrees, lies on -x at distance 1.
    EXPECT_NEAR(set->RawPositions[1].x, -1, 1e-15);
    EXPECT_EQ(set->RawPositions[2].z, -3);
    // Fitted: the two galaxies span 2 units along x.
    EXPECT_NEAR(set->ScenePositions[0].x, 20, 1e-12);
    EXPECT_NEAR(set->ScenePositions[1].x, -20, 1e-12);
}

} // namespace
} // namespace orvanta

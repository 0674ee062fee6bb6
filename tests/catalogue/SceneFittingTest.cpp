// Tests of the scene fitting: scale and centring, the caption texts and their number
// rows, and sets without a usable extent.
#include "SceneFitting.h"
#include "MapImage.h"

#include "CatalogueError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace orvanta {
namespace {

// NaN and infinity are fed in as coordinates to check how the fitting treats positions without a
// usable extent.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
const NumberFormat Format{QStringLiteral("."), QStringLiteral(",")};

class SceneFittingTest : public testing::Test {
  protected:
    // Builds a fresh set with only the positions, display unit and system set, then fits it. The
    // defaults Pc and Equatorial show up in the caption texts.
    void Fit(const std::vector<Vec3d>& positions, DistanceUnit unit = DistanceUnit::Pc,
             SkySystem system = SkySystem::Equatorial) {
        set = std::make_unique<GalaxySet>();
        set->DisplayUnit = unit;
        set->DisplaySystem = system;
        set->GalaxyCount = static_cast<int>(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
            set->RawPositions[i] = positions[i];
        FitScene(*set, Format);
    }
    // A tolerance of 1e-12 absorbs rounding in the centre and scale arithmetic.
    void ExpectScene(int i, double x, double y, double z) {
        SCOPED_TRACE(testing::Message() << "galaxy " << i);
        EXPECT_NEAR(set->ScenePositions[i].x, x, 1e-12);
        EXPECT_NEAR(set->ScenePositions[i].y, y, 1e-12);
        EXPECT_NEAR(set->ScenePositions[i].z, z, 1e-12);
    }
    // The text between "plane, " and the unit in the first sentence.
    QString OffsetText() const {
        const QString& caption = set->GridCaption;
        const QString start = QStringLiteral(" plane, ");
        qsizetype from = caption.indexOf(start) + start.size();
        // Takes the text up to the next space, which is the offset number before the unit word,
        // for example "0" in "plane, 0 Mly below".
        return caption.mid(from, caption.indexOf(QLatin1Char(' '), from) - from);
    }

    std::unique_ptr<GalaxySet> set;
};

// An extent of 10 gives SceneScale 40 / 10 = 4. x is centred on its midpoint 5, so 0 maps to (0 -
// 5) * 4 = -20. The grid width is 1.25 times the extent (12.5) and a square is a tenth of that
// (1.25).
TEST_F(SceneFittingTest, TwoGalaxiesAlongX) {
    Fit({{0, 0, 0}, {10, 0, 0}}, DistanceUnit::Mly, SkySystem::Equatorial);

    EXPECT_EQ(set->Fit.SceneScale, 4);
    EXPECT_EQ(set->Fit.MinCoord.x, 0);
    EXPECT_EQ(set->Fit.MaxCoord.x, 10);
    EXPECT_EQ(set->Fit.Extent.x, 10);
    ExpectScene(0, -20, 0, 0);
    ExpectScene(1, 20, 0, 0);
    EXPECT_EQ(set->GridCaption, QStringLiteral("Base grid is parallel to Equatorial plane, 0 Mly "
                                               "below the plane.  Each grid square measures "
                                               "1.25 x 1.25 Mly."));
    EXPECT_EQ(set->GridSizeText, QStringLiteral("12.5 Mly"));
    EXPECT_EQ(set->GridZOffset, 0);
}

TEST_F(SceneFittingTest, CentresXAndYAndStandsTheLowestGalaxyOnTheGrid) {
    // y spans 20, the largest extent, so the scale is 2 and y centre 20 maps 10 to -20. z is
    // measured from the lowest value, -3, so 1 maps to 8 and 5 to 16. GridZOffset is -3 * 2 = -6,
    // and the caption gives 3.00 kpc.
    Fit({{2, 10, -3}, {6, 30, 1}, {4, 14, 5}}, DistanceUnit::Kpc, SkySystem::Galactic);

    EXPECT_EQ(set->Fit.SceneScale, 2); // y spans 20
    ExpectScene(0, -4, -20, 0);
    ExpectScene(1, 4, 20, 8);
    ExpectScene(2, 0, -12, 16);
    EXPECT_EQ(set->GridZOffset, -6);
    EXPECT_TRUE(set->GridCaption.startsWith(
        QStringLiteral("Base grid is parallel to Galactic plane, 3.00 kpc below the plane.  ")));
}

TEST_F(SceneFittingTest, LargestExtentAlongZ) {
    // The only extent is 10 along z, so the scale is 4 and 5 maps to 20. The constant x and y
    // centre to 0.
    Fit({{1, 2, 0}, {1, 2, 10}, {1, 2, 5}}, DistanceUnit::Gpc, SkySystem::Supergalactic);

    ExpectScene(0, 0, 0, 0);
    ExpectScene(1, 0, 0, 40);
    ExpectScene(2, 0, 0, 20);
    EXPECT_TRUE(set->GridCaption.startsWith(
        QStringLiteral("Base grid is parallel to Supergalactic plane, 0 Gpc below")));
}

TEST_F(SceneFittingTest, GridZOffsetPutsThePlaneAboveTheGrid) {
    Fit({{0, 0, -5}, {10, 0, -5}});
    // The lowest z is -5 at scale 4, so the grid sits at -20.
    EXPECT_EQ(set->GridZOffset, -20);
}

// Each row of the grid width and square tables; the extent runs along x, so w = 1.25 E
// and q = w / 10.
TEST_F(SceneFittingTest, GridWidthAndSquareTexts) {
    struct Case {
        double Extent;
        const char* Width;
        const char* Square;
    };
    // The width uses exponent form past six digits and the square past five, as 987653.6 gives
    // width 1234567 (1.23457E6) and square 123456.7 (1.2346E5). Below a thousand both show three
    // significant figures.
    const Case cases[] = {
        {0.2, "0.250", "0.025"},       {2, "2.50", "0.250"},    {10, "12.5", "1.25"},
        {100, "125", "12.5"},          {2000, "2,500", "250"},  {20000, "25,000", "2,500"},
        {200000, "250,000", "25,000"}, {4000000, "5E6", "5E5"}, {987653.6, "1.23457E6", "1.2346E5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "extent " << c.Extent);
        Fit({{0, 0, 0}, {c.Extent, 0, 0}});
        EXPECT_EQ(set->GridSizeText, QString::fromLatin1(c.Width) + QStringLiteral(" pc"));
        const QString square = QString::fromLatin1(c.Square);
        EXPECT_TRUE(set->GridCaption.endsWith(QStringLiteral("  Each grid square measures ") +
                                              square + QStringLiteral(" x ") + square +
                                              QStringLiteral(" pc.")))
            << set->GridCaption.toStdString();
    }
}

TEST_F(SceneFittingTest, OffsetText) {
    struct Case {
        double MinZ;
        const char* Expected;
    };
    // The offset is the negated lowest z with three significant figures and grouping, so a lowest
    // z of 0.5 reads -0.50. Values as small as ±0.04 are written as a bare 0.
    const Case cases[] = {
        {-0.5, "0.50"}, {0.5, "-0.50"},   {-0.04, "0"},    {0.04, "0"},
        {-5, "5.00"},   {-12.34, "12.3"}, {-123.4, "123"}, {-1234.4, "1,234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lowest z " << c.MinZ);
        // The second galaxy fixes the x extent at 10000, so only the lowest height changes between
        // rows.
        Fit({{0, 0, c.MinZ}, {10000, 0, c.MinZ}});
        EXPECT_EQ(OffsetText(), QString::fromLatin1(c.Expected));
    }
}

// Sets without a usable extent are shown at the scale of a set one unit wide.
TEST_F(SceneFittingTest, SetsWithoutExtentUseTheScaleOfOneUnit) {
    struct Case {
        const char* Name;
        std::vector<Vec3d> Positions;
        double FirstSceneX; // of the first galaxy, when there is one
    };
    const Case cases[] = {
        {"no galaxy", {}, 0},
        {"one galaxy", {{3, 4, 0}}, 0},
        {"all at one point", {{3, 4, 0}, {3, 4, 0}, {3, 4, 0}}, 0},
        {"first x not a number", {{NaN, 4, 0}, {13, 4, 0}}, NaN},
        {"infinite x", {{3, 4, 0}, {Inf, 4, 0}}, -Inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fit(c.Positions);
        EXPECT_EQ(set->Fit.SceneScale, 40);
        EXPECT_EQ(set->GridCaption,
                  QStringLiteral("Base grid is parallel to Equatorial plane, 0 pc below the "
                                 "plane.  Each grid square measures 0.125 x 0.125 pc."));
        EXPECT_EQ(set->GridSizeText, QStringLiteral("1.25 pc"));
        EXPECT_EQ(set->GridZOffset, 0);
        // No galaxy means no scene position to check.
        if (c.Positions.empty())
            continue;
        const Vec3d& first = set->ScenePositions[0];
        // NaN never equals itself, so it is checked with isnan instead of EXPECT_EQ.
        if (std::isnan(c.FirstSceneX))
            EXPECT_TRUE(std::isnan(first.x));
        else
            EXPECT_EQ(first.x, c.FirstSceneX);
        EXPECT_EQ(first.y, 0);
        EXPECT_EQ(first.z, 0);
    }
}

TEST_F(SceneFittingTest, NoGalaxyBoundsAreZero) {
    // With no galaxy, the bounds and extents stay at zero instead of taking any sentinel value.
    Fit({});
    EXPECT_EQ(set->Fit.MinCoord.x, 0);
    EXPECT_EQ(set->Fit.MaxCoord.z, 0);
    EXPECT_EQ(set->Fit.Extent.y, 0);
}

TEST_F(SceneFittingTest, SingleGalaxyBelowThePlane) {
    // A single galaxy gets the fallback scale of 40, so its height of -5 puts the grid at -200,
    // and the offset text reads 5.00.
    Fit({{3, 4, -5}});
    ExpectScene(0, 0, 0, 0);
    EXPECT_EQ(set->GridZOffset, -200);
    EXPECT_EQ(OffsetText(), QStringLiteral("5.00"));
}

// A NaN after the first galaxy never becomes a bound; a NaN lowest height has no offset.
TEST_F(SceneFittingTest, NaNCoordinates) {
    // The NaN galaxy leaves the bounds at 0 and 10, so the scale stays 4, while its own scene
    // position comes out NaN.
    Fit({{0, 0, 0}, {NaN, NaN, NaN}, {10, 0, 0}});
    EXPECT_EQ(set->Fit.MinCoord.x, 0);
    EXPECT_EQ(set->Fit.MaxCoord.x, 10);
    EXPECT_EQ(set->Fit.SceneScale, 4);
    ExpectScene(0, -20, 0, 0);
    ExpectScene(2, 20, 0, 0);
    EXPECT_TRUE(std::isnan(set->ScenePositions[1].x));

    // A NaN lowest height leaves the offset number empty, while the width still follows from the x
    // extent of 10.
    Fit({{0, 0, NaN}, {10, 0, 0}});
    EXPECT_EQ(OffsetText(), QString());
    EXPECT_EQ(set->GridSizeText, QStringLiteral("12.5 pc"));
}

// The map is prepared last, so the fitting values and texts are in place when it runs;
// its failure leaves the read.
// Fitting reads no file; the map is the next stage and is cut with the finished fit.
TEST_F(SceneFittingTest, FitsBeforeAndWithoutTheMap) {
    set = std::make_unique<GalaxySet>();
    set->GalaxyCount = 2;
    // Galaxy 0 keeps the set's initial position, and the scale of 4 shows it counts as x 0.
    set->RawPositions[1] = Vec3d{10, 0, 0};
    set->Map.MapPresent = true;
    set->Map.MapDescriptionPath = QStringLiteral("/nonexistent/orvanta/map.txt");
    EXPECT_NO_THROW(FitScene(*set, Format));
    EXPECT_EQ(set->Fit.SceneScale, 4);
    EXPECT_EQ(set->GridSizeText, QStringLiteral("12.5 pc"));
    // The map description path does not exist, so preparing the map throws and clears MapPresent,
    // while the finished fit above stays in place.
    EXPECT_THROW(PrepareMapImage(*set), CatalogueError);
    EXPECT_FALSE(set->Map.MapPresent);
}

} // namespace
} // namespace orvanta

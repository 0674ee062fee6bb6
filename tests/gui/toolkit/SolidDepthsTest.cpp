// Whether a quad lies wholly behind the depths the solids left: a quad is only ever called
// hidden when every pixel it could draw (every pixel centre it covers) fails the depth test.
#include "SolidDepths.h"

#include <QRect>

#include <gtest/gtest.h>

#include <vector>

using namespace tk;

namespace {

// 40 x 30 pixels, far (1.0) everywhere but `block` (pixels, rows from the bottom) at `near`.
SolidDepths Depths(QRect block = QRect(10, 10, 20, 10), float near = 0.5f) {
    std::vector<float> depth(40 * 30, 1.0f);
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            depth[size_t(y) * 40 + size_t(x)] = near;
    SolidDepths depths;
    depths.Swap(depth, QSize(40, 30));
    return depths;
}

// With toClip the identity, a corner's clip coordinates are its own (w = 1): x and y from -1
// to 1 across the picture, window depth = z / 2 + 1/2.
struct Quad {
    float x0, y0, x1, y1; // pixels
    float depth;          // window depth of all four corners
};

bool Hidden(const SolidDepths& depths, const Quad& q) {
    auto corner = [&](float x, float y) {
        return QVector3D(x / 40.0f * 2.0f - 1.0f, y / 30.0f * 2.0f - 1.0f, q.depth * 2.0f - 1.0f);
    };
    const QVector3D corners[4] = {corner(q.x0, q.y0), corner(q.x1, q.y0), corner(q.x0, q.y1),
                                  corner(q.x1, q.y1)};
    return depths.Hides(QMatrix4x4(), corners);
}

} // namespace

TEST(SolidDepths, AQuadIsHiddenOnlyWhereEveryPixelItMayDrawLiesBehind) {
    const SolidDepths depths = Depths();
    const struct {
        const char* what;
        Quad quad;
        bool hidden;
    } cases[] = {
        {"inside the block, behind it", {14, 13, 25, 17, 0.8f}, true},
        {"inside the block, in front of it", {14, 13, 25, 17, 0.3f}, false},
        {"at the block's own depth (the test is strict)", {14, 13, 25, 17, 0.5f}, false},
        {"within the rounding margin behind it", {14, 13, 25, 17, 0.500001f}, false},
        {"clearly behind it", {14, 13, 25, 17, 0.5001f}, true},
        {"reaching the centre of the first open column", {14, 13, 30.5f, 17, 0.8f}, false},
        {"ending just short of that centre", {14, 13, 30.4f, 17, 0.8f}, true},
        {"starting on the centre of the last open column", {9.5f, 13, 25, 17, 0.8f}, false},
        {"starting just past that centre", {9.6f, 13, 25, 17, 0.8f}, true},
        {"over the open part", {1, 1, 6, 6, 0.8f}, false},
        {"off the picture", {50, 40, 60, 50, 0.8f}, false},
        {"reaching far off it (a corner near the eye's plane)", {-1e12f, 13, 25, 17, 0.8f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hidden(depths, c.quad), c.hidden) << c.what;
}

TEST(SolidDepths, PartlyOffThePictureOnlyThePartOnItCounts) {
    // A block of near depth along the left edge: a quad reaching off the picture there is
    // drawn only where the block is.
    const SolidDepths depths = Depths(QRect(0, 0, 12, 30), 0.25f);
    EXPECT_TRUE(Hidden(depths, {-20, 5, 8, 12, 0.9f}));
    EXPECT_FALSE(Hidden(depths, {-20, 5, 14, 12, 0.9f}));
}

TEST(SolidDepths, NothingIsHiddenWithoutDepthsOrWithACornerBehindTheEye) {
    EXPECT_FALSE(Hidden(SolidDepths(), {14, 13, 25, 17, 0.8f})) << "no depths read";
    SolidDepths wrongSize;
    std::vector<float> tooFew(10, 0.0f);
    wrongSize.Swap(tooFew, QSize(40, 30));
    EXPECT_TRUE(wrongSize.Empty()) << "too few depths for the size";

    const SolidDepths depths = Depths();
    const QVector3D behind[4] = {{0, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}, {0.1f, 0.1f, 0}};
    QMatrix4x4 flip; // w = -1: every corner behind the eye
    flip(3, 3) = -1;
    EXPECT_FALSE(depths.Hides(flip, behind));
}

// What TextLists draws in a frame: the texts that can be seen, each as its label quad or its
// glyphs, and with decluttering only the nearer of two 3D texts that overlap on screen.
#include "TextFrameMath.h"
#include "TextLists.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace tk {

using namespace textmath;

namespace {

// A label quad samples its image the way glyph quads sample the glyph atlas only where the
// GPU picks the glyph atlas's mipmap level 2 or a smaller one (the label atlas starts at a
// quarter of its size): where a glyph atlas pixel shrinks to less than 1 / 2^1.5 of a
// framebuffer pixel. A little to spare for the rounding of the GPU's estimate.
const float kLabelMinification = float(std::exp2(1.5)) * 1.05f;

// Planes of the view frustum (left, right, bottom, top, near) from the matrix world -> clip,
// scaled so that a point's value is its signed distance.
std::array<QVector4D, 5> FrustumPlanes(const QMatrix4x4& m) {
    const QVector4D r0 = m.row(0), r1 = m.row(1), r2 = m.row(2), r3 = m.row(3);
    std::array<QVector4D, 5> planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2};
    for (QVector4D& p : planes) {
        const float length = p.toVector3D().length();
        if (length > 0)
            p /= length;
    }
    return planes;
}

} // namespace

unsigned TextLists::Select(const ViewGeometry& view, float devicePixelRatio, bool declutter,
                           const SolidDepths* depths) {
    if (depths && depths->Empty())
        depths = nullptr;
    for (int d = 0; d < DrawCount; ++d) {
        previous_[d].swap(indices_[d]);
        indices_[d].clear();
    }
    std::fill(std::begin(drawnTexts_), std::end(drawnTexts_), 0);
    placed_.clear();
    toClip_ = view.Projection * view.View;
    frustum_ = FrustumPlanes(toClip_);
    for (size_t i = 0; i < items_.size() && i < records_.size(); ++i) {
        if (!items_[i].Screen)
            SelectWorld(int(i), view, devicePixelRatio, declutter);
        else if (SelectScreen(items_[i], records_[i], view))
            AddGlyphs(int(i), nullptr);
    }
    if (declutter)
        Declutter(placed_);
    // In creation order, as blending lays later texts over earlier ones.
    for (const Placed& p : placed_) {
        if (p.Item < 0)
            continue;
        if (p.Label)
            AddLabel(p.Item, depths);
        else
            AddGlyphs(p.Item, depths);
    }
    unsigned changed = 0;
    for (int d = 0; d < DrawCount; ++d)
        if (indices_[d] != previous_[d])
            changed |= 1u << d;
    return changed;
}

void TextLists::SelectWorld(int index, const ViewGeometry& view, float dpr, bool declutter) {
    const Item& item = items_[size_t(index)];
    const TextRecord& r = records_[size_t(index)];
    const TextFrame& f = frames_[size_t(r.Frame)];
    const float w = item.Block.NaturalWidth, h = item.Block.NaturalHeight;
    // The front face is drawn only when the camera is on its side of it (seen from where
    // the box mapping puts the natural box's corner).
    const QVector3D eye = view.CameraPosition;
    const Point3F corner = Place(r, f, 0, 0);
    if (!FacesEye(r, f, Point3F{eye.x() - corner.X, eye.y() - corner.Y, eye.z() - corner.Z}))
        return;

    // A sphere around the box: centre and radius in the world.
    const Point3F centre = Place(r, f, w / 2, h / 2);
    const float hx = 0.5f * w * std::abs(r.Box[0] * r.Scale[0]);
    const float hy = 0.5f * h * std::abs(r.Box[1] * r.Scale[1]);
    const float radius = std::sqrt(hx * hx + hy * hy) * frameScale_[size_t(r.Frame)];
    if (!(radius > 0) || !std::isfinite(radius))
        return;
    const QVector4D c(centre.X, centre.Y, centre.Z, 1.0f);
    for (const QVector4D& plane : frustum_)
        if (QVector4D::dotProduct(plane, c) < -radius)
            return; // wholly behind the camera or outside the view
    const float depth = -QVector4D::dotProduct(view.View.row(2), c); // eye looks along -z
    const float nearest = depth - radius;
    const float pixelSize = view.PixelSizeAtUnitDistance;
    if (nearest > 0 && 2 * radius * dpr < nearest * pixelSize)
        return; // under a pixel wherever it lies

    // The label quad where the GPU would take the glyphs from a small mipmap level anyway.
    bool label = false;
    if (item.Label >= 0 && nearest > 0) {
        const float worldPerNatural = std::max(hx / std::max(w / 2, 1e-6f),
                                               hy / std::max(h / 2, 1e-6f)) *
                                      frameScale_[size_t(r.Frame)];
        label = nearest * pixelSize >= kLabelMinification * worldPerNatural * dpr;
    }
    Placed placed{index, depth, QRectF(), label};
    if (declutter && nearest > 0) {
        double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
        for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {w, 0.0f}, {0.0f, h}, {w, h}}) {
            const Point3F p = Place(r, f, x, y);
            const QPointF s = view.ProjectToWindow(QVector3D(p.X, p.Y, p.Z));
            x0 = std::min(x0, s.x());
            y0 = std::min(y0, s.y());
            x1 = std::max(x1, s.x());
            y1 = std::max(y1, s.y());
        }
        // Only the part on the window can hide another text (and a text just in front of
        // the camera may reach far beyond it).
        const QRectF area(0, view.WindowOffset, view.ViewSize.width(), view.ViewSize.height());
        if (std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))
            placed.Window = QRectF(QPointF(x0, y0), QPointF(x1, y1)).intersected(area);
    }
    placed_.push_back(placed);
}

bool TextLists::SelectScreen(const Item& item, const TextRecord& r,
                             const ViewGeometry& view) const {
    const TextFrame& f = frames_[size_t(r.Frame)];
    if (!FacesEye(r, f, Point3F{0, 0, -1}))
        return false;
    // Its box in window pixels against the part of the window the view shows.
    const float w = item.Block.NaturalWidth, h = item.Block.NaturalHeight;
    const Point3F centre = Place(r, f, w / 2, h / 2);
    const Point3F across = FrameApply(f, {0.5f * w * r.Box[0] * r.Scale[0], 0, 0});
    const Point3F down = FrameApply(f, {0, 0.5f * h * r.Box[1] * r.Scale[1], 0});
    const float ex = std::abs(across.X) + std::abs(down.X);
    const float ey = std::abs(across.Y) + std::abs(down.Y);
    const QRectF area(0, view.WindowOffset, view.ViewSize.width(), view.ViewSize.height());
    if (area.isEmpty())
        return true;
    return !(centre.X + ex < area.left() || centre.X - ex > area.right() ||
             centre.Y + ey < area.top() || centre.Y - ey > area.bottom());
}

// Whether quad `quad` of 3D text `index` (-1: all its glyphs together) would only draw pixels
// that fail the depth test against the solids.
bool TextLists::QuadHidden(int index, int quad, const SolidDepths& depths) const {
    const TextRecord& r = records_[size_t(index)];
    const TextFrame& f = frames_[size_t(r.Frame)];
    QRectF box = items_[size_t(index)].Ink;
    if (quad >= 0) {
        const GlyphVertex* v = &vertices_[World][size_t(quad) * 4];
        box = QRectF(QPointF(v[0].X, v[0].Y), QPointF(v[3].X, v[3].Y));
    }
    QVector3D corners[4];
    int n = 0;
    for (const auto& [x, y] : {std::pair{box.left(), box.top()},
                               {box.right(), box.top()},
                               {box.left(), box.bottom()},
                               {box.right(), box.bottom()}}) {
        const Point3F p = Place(r, f, float(x), float(y));
        corners[n++] = QVector3D(p.X, p.Y, p.Z);
    }
    return depths.Hides(toClip_, corners);
}

// Nearest first, each text is kept unless its window box overlaps one kept before it. The
// kept boxes are found through a grid of 64-pixel cells.
void TextLists::Declutter(std::vector<Placed>& placed) {
    constexpr double kCell = 64;
    nearestFirst_.resize(placed.size());
    for (size_t i = 0; i < placed.size(); ++i)
        nearestFirst_[i] = int(i);
    std::stable_sort(nearestFirst_.begin(), nearestFirst_.end(),
                     [&](int a, int b) { return placed[size_t(a)].Depth < placed[size_t(b)].Depth; });
    QHash<quint64, std::vector<int>> grid;
    auto cells = [&](const QRectF& box, auto visit) {
        const int cx0 = int(std::floor(box.left() / kCell)), cx1 = int(std::floor(box.right() / kCell));
        const int cy0 = int(std::floor(box.top() / kCell)), cy1 = int(std::floor(box.bottom() / kCell));
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                if (!visit((quint64(quint32(cy)) << 32) | quint32(cx)))
                    return false;
        return true;
    };
    for (int i : nearestFirst_) {
        Placed& p = placed[size_t(i)];
        const QRectF box = p.Window;
        if (box.isEmpty())
            continue; // not known or not on the window: kept, and it hides nothing
        const bool free = cells(box, [&](quint64 key) {
            auto found = grid.constFind(key);
            if (found == grid.constEnd())
                return true;
            for (int k : found.value())
                if (placed[size_t(k)].Window.intersects(box))
                    return false;
            return true;
        });
        if (!free) {
            p.Item = -1;
            continue;
        }
        cells(box, [&](quint64 key) {
            grid[key].push_back(i);
            return true;
        });
    }
}

} // namespace tk

/*
 * Builds the CPU-side arrays the renderer uploads: solid instances per shape, split into camera
 * and screen lists, plus grid line vertices, plane items, a material table and the text lists held
 * in TextLists. Update compares the scene's serial and revision counters with those it stored last
 * time. It rebuilds only the lists whose counters moved, then stores the new counters and returns
 * the Change bits of what it rebuilt. Screen-projected solids get a layer from their rank among
 * all screen objects in creation order, and those wholly outside the screen area are dropped.
 */
#include "RenderLists.h"

#include "Material.h"
#include "Scene.h"
#include "SceneTransforms.h"

#include <cmath>

namespace tk {

namespace {

constexpr int kMaxGridLines = 4096; // per direction; a tiny Frequency must not hang a frame

// Unpacks 0xAARRGGBB into RGBA floats in 0..1, with alpha moved from the top byte to the last
// slot.
void ToRgba(quint32 argb, float* out) {
    out[0] = float((argb >> 16) & 0xFF) / 255.0f;
    out[1] = float((argb >> 8) & 0xFF) / 255.0f;
    out[2] = float(argb & 0xFF) / 255.0f;
    out[3] = float((argb >> 24) & 0xFF) / 255.0f;
}

int MaterialRow(const Material* material) {
    // Block 0 of the material table is for objects without a material, so material i sits at block
    // i + 1.
    return material ? material->Index() + 1 : 0;
}

// Local transforms of objects at the root, reusing the rotation when consecutive objects
// share their angles (all labels turn with the rig).
class TransformCache {
  public:
    // For a root object this equals rotation times scale plus translation. Scaling column k of the
    // cached rotation by Scale's k-th value applies the scale before the rotation. Parented
    // objects take the full WorldTransform path without the cache.
    Affine World(const Scene& scene, const ObjectData& data) {
        if (!data.Parent.IsNull())
            return WorldTransform(scene, data);
        if (!valid_ || !(angles_ == data.RotationAngle)) {
            rotation_ = Affine::Rotation(data.RotationAngle);
            angles_ = data.RotationAngle;
            valid_ = true;
        }
        Affine a = rotation_;
        for (int r = 0; r < 3; ++r) {
            a.M[r][0] *= data.Scale.X;
            a.M[r][1] *= data.Scale.Y;
            a.M[r][2] *= data.Scale.Z;
        }
        a.M[0][3] = data.Position.X;
        a.M[1][3] = data.Position.Y;
        a.M[2][3] = data.Position.Z;
        return a;
    }

  private:
    bool valid_ = false;
    Point3F angles_;
    Affine rotation_;
};

// Whether the unit cube under `a` (x, y in window pixels) lies wholly outside `area`. An
// empty area culls nothing.
bool OutsideArea(const Affine& a, const QRectF& area) {
    if (area.isEmpty())
        return false;
    // The box centre is the image of the origin. Its half-extent in x is half the sum of the
    // absolute x-row entries, the widest reach of the transformed unit cube. For example, a cube
    // scaled 10 in x and rotated 0 spans c.X ± 5.
    const Point3F c = a.Apply({0, 0, 0});
    float ex = 0, ey = 0;
    for (int k = 0; k < 3; ++k) {
        ex += std::abs(a.M[0][k]) / 2;
        ey += std::abs(a.M[1][k]) / 2;
    }
    return c.X + ex < area.left() || c.X - ex > area.right() || c.Y + ey < area.top() ||
           c.Y - ey > area.bottom();
}

bool Drawn(const Scene& scene, const ObjectData& data) {
    // Root objects need only their own flag; parented ones go through EffectivelyVisible.
    return data.Parent.IsNull() ? data.Visible : EffectivelyVisible(scene, data);
}

// A cylinder is drawn as a bar along its longest dimension (ties keep Depth, its own axis):
// the unit cylinder's z axis goes to that dimension, its x and y follow cyclically.
Affine CylinderShape(const ObjectData& d) {
    const float size[3] = {d.Width, d.Height, d.Depth};
    int axis = 2;
    // The strict comparison keeps Depth on a tie, and Width beats Height only when strictly
    // larger.
    for (int k : {0, 1})
        if (std::abs(size[k]) > std::abs(size[axis]))
            axis = k;
    // For example, Width 4, Height 1 and Depth 1 give axis 0, ux 1 and uy 2. The unit z axis then
    // maps to world x scaled by 4, unit x to y and unit y to z.
    const int ux = (axis + 1) % 3;
    const int uy = (axis + 2) % 3;
    // Starts from a zero scaling so that each column gets only the one entry set below.
    Affine shape = Affine::Scaling(0, 0, 0);
    shape.M[ux][0] = size[ux];
    shape.M[uy][1] = size[uy];
    shape.M[axis][2] = size[axis];
    return shape;
}

ObjectKind KindOf(SolidShape shape) {
    switch (shape) {
    case SolidShape::Sphere:
        return ObjectKind::Sphere;
    case SolidShape::Cylinder:
        return ObjectKind::Cylinder;
    case SolidShape::Cone:
        return ObjectKind::Cone;
    }
    // Reached only for a value outside the enum.
    return ObjectKind::Sphere;
}

// Copies the three stored rows of the affine transform, linear part plus translation column.
void StoreRows(const Affine& a, float (*rows)[4]) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            rows[r][c] = a.M[r][c];
}

} // namespace

unsigned RenderLists::Update(const Scene& scene, const QRectF& screenArea) {
    // Lists built for another scene (a different serial) are treated as invalid, forcing every
    // list to rebuild.
    if (scene.Serial() != sceneSerial_) {
        valid_ = false;
        sceneSerial_ = scene.Serial();
    }
    unsigned changes = 0;
    // The area only affects which screen solids are culled, so it feeds the solids' rebuild test
    // alone.
    const bool areaMoved = screenArea != screenArea_;
    screenArea_ = screenArea;
    const bool screenOrderMoved =
        !valid_ || areaMoved || scene.ScreenOrderRevision() != screenOrderRevision_;
    auto moved = [&](ObjectKind kind) {
        return !valid_ || scene.Revision(kind) != revisions_[size_t(kind)];
    };
    auto layoutMoved = [&](ObjectKind kind) {
        return !valid_ || scene.LayoutRevision(kind) != layoutRevisions_[size_t(kind)];
    };
    const bool materialsMoved = !valid_ || scene.MaterialRevision() != materialRevision_;

    if (materialsMoved) {
        BuildMaterials(scene);
        changes |= MaterialsChanged;
    }
    for (int s = 0; s < SolidShapeCount; ++s) {
        const SolidShape shape = SolidShape(s);
        // Screen ranks and culling depend on every screen object of any kind, so a screen-order
        // change rebuilds all three shapes.
        if (moved(KindOf(shape)) || screenOrderMoved) {
            BuildSolids(scene, shape);
            changes |= SolidBit(shape);
        }
    }
    if (moved(ObjectKind::Grid3D)) {
        BuildGrids(scene);
        changes |= GridChanged;
    }
    if (moved(ObjectKind::Plane)) {
        BuildPlanes(scene);
        changes |= PlanesChanged;
    }
    // Texts on the screen are left out by TextLists::Select, so the window area does not
    // concern them here; their ranks among the screen objects do.
    if (layoutMoved(ObjectKind::Text3D) || texts_.AtlasResized() || !valid_ || textsStale_ ||
        scene.ScreenOrderRevision() != screenOrderRevision_) {
        textsStale_ = false;
        texts_.BuildQuads(scene);
        changes |= GlyphsChanged;
    }
    // Records depend on the quads' order, the texts' own revision and the material rows, so a
    // change to any of them rebuilds records.
    if ((changes & GlyphsChanged) || moved(ObjectKind::Text3D) || materialsMoved) {
        bool records = false, frames = false;
        texts_.BuildRecords(scene, records, frames);
        // New quads force both record bits even when BuildRecords reports no change.
        if (records || (changes & GlyphsChanged))
            changes |= TextTransformsChanged;
        if (frames || (changes & GlyphsChanged))
            changes |= TextFramesChanged;
    }

    // Stored only after every build, because moved and layoutMoved compare against these saved
    // values.
    for (int k = 0; k < ObjectKindCount; ++k) {
        revisions_[size_t(k)] = scene.Revision(ObjectKind(k));
        layoutRevisions_[size_t(k)] = scene.LayoutRevision(ObjectKind(k));
    }
    materialRevision_ = scene.MaterialRevision();
    screenOrderRevision_ = scene.ScreenOrderRevision();
    valid_ = true;
    return changes;
}

void RenderLists::BuildMaterials(const Scene& scene) {
    // Sixteen floats per block: diffuse, ambient, specular and emissive rows. The emissive alpha
    // slot (float 15) holds the shininess instead. Block 0's emissive stays zero.
    materialTable_.assign(size_t(scene.MaterialCount() + 1) * 16, 0.0f);
    // Objects without a material: light grey, softly lit.
    ToRgba(0xFFC0C0C0, &materialTable_[0]);
    ToRgba(0xFF404040, &materialTable_[4]);
    ToRgba(0xFF606060, &materialTable_[8]);
    materialTable_[15] = 30.0f;
    for (int i = 0; i < scene.MaterialCount(); ++i) {
        const Material* m = scene.MaterialAt(i);
        float* row = &materialTable_[size_t(i + 1) * 16];
        ToRgba(m->Diffuse(), row);
        ToRgba(m->Ambient(), row + 4);
        ToRgba(m->Specular(), row + 8);
        ToRgba(m->Emissive(), row + 12);
        row[15] = m->Shininess();
    }
    anyTranslucent_ = false;
    // A material counts as translucent when its diffuse alpha is below 0xFF. Block 0 is opaque and
    // never counts.
    for (int i = 0; i < scene.MaterialCount(); ++i)
        anyTranslucent_ = anyTranslucent_ || (scene.MaterialAt(i)->Diffuse() >> 24) != 0xFF;
}

void RenderLists::BuildSolids(const Scene& scene, SolidShape shape) {
    const ObjectKind kind = KindOf(shape);
    auto& lists = solids_[size_t(shape)];
    lists[0].clear();
    lists[1].clear();
    TransformCache cache;
    // Counts every screen object of every kind, visible or not, before the kind filter, so ranks
    // agree across the three shape lists.
    int screenRank = 0;
    scene.ForEach([&](ObjectId, const ObjectData& d) {
        const bool screen = d.Projection == Projection::Screen;
        const int rank = screen ? screenRank++ : 0;
        if (d.Kind != kind || !Drawn(scene, d))
            return;
        const Affine shapeTransform = shape == SolidShape::Cylinder
                                          ? CylinderShape(d)
                                          : Affine::Scaling(d.Width, d.Height, d.Depth);
        // The unit shape is sized to the object's box first, then placed by its world transform.
        const Affine placed = cache.World(scene, d) * shapeTransform;
        if (screen && OutsideArea(placed, screenArea_))
            return;
        SolidInstance instance{};
        StoreRows(placed, instance.Row);
        instance.Material = float(MaterialRow(d.MaterialSource));
        instance.Layer = screen ? ScreenLayer(rank) : 0.0f;
        // Index 1 holds the screen-projected instances, and index 0 holds the camera-projected
        // ones.
        lists[screen ? 1 : 0].push_back(instance);
    });
}

void RenderLists::BuildGrids(const Scene& scene) {
    gridLines_.clear();
    scene.ForEachOfKind(ObjectKind::Grid3D, [&](ObjectId, const ObjectData& d) {
        // Only camera-projected grids are drawn.
        if (d.Projection == Projection::Screen || !Drawn(scene, d))
            return;
        const float spacing = d.Grid.Frequency;
        // The negated test also rejects a NaN Frequency.
        if (!(spacing > 0) || !std::isfinite(d.Width) || !std::isfinite(d.Height))
            return;
        const Affine world = WorldTransform(scene, d);
        GridVertex v{};
        ToRgba(d.Grid.LineColor, v.Color);
        auto add = [&](float x0, float y0, float x1, float y1) {
            for (Point3F p : {Point3F{x0, y0, 0}, Point3F{x1, y1, 0}}) {
                const Point3F w = world.Apply(p);
                v.Position[0] = w.X;
                v.Position[1] = w.Y;
                v.Position[2] = w.Z;
                gridLines_.push_back(v);
            }
        };
        const float hw = std::abs(d.Width) / 2;
        const float hh = std::abs(d.Height) / 2;
        // The count of intervals across the width. The 1e-4 keeps a width that is an exact
        // multiple of spacing from losing its last line to rounding. For example, Width 10 with
        // spacing 2 gives 5 intervals, and the loop draws 6 lines at -5, -3, …, 5.
        const int columns = std::min(int(std::floor(2 * hw / spacing + 1e-4f)), kMaxGridLines);
        const int rows = std::min(int(std::floor(2 * hh / spacing + 1e-4f)), kMaxGridLines);
        for (int i = 0; i <= columns; ++i)
            add(-hw + float(i) * spacing, -hh, -hw + float(i) * spacing, hh);
        for (int i = 0; i <= rows; ++i)
            add(-hw, -hh + float(i) * spacing, hw, -hh + float(i) * spacing);
    });
}

void RenderLists::BuildPlanes(const Scene& scene) {
    planes_.clear();
    scene.ForEachOfKind(ObjectKind::Plane, [&](ObjectId, const ObjectData& d) {
        if (d.Projection == Projection::Screen || !Drawn(scene, d))
            return;
        planes_.push_back(
            PlaneItem{WorldTransform(scene, d) * Affine::Scaling(d.Width, d.Height, 1),
                      MaterialRow(d.MaterialSource), d.MaterialSource});
    });
}

} // namespace tk

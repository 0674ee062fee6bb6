// RenderLists.h - the per-kind arrays the renderer uploads, built from the scene model.
//
// No GL here: this is the CPU half of the renderer. Each list is rebuilt only when the
// revisions of the kinds it draws moved since the last update, so a frame in which nothing
// changed rebuilds nothing, and turning the labels rewrites only the frame they share, not
// their glyphs. Texts live in TextLists, which also picks per frame which of them to draw.
#pragma once

#include "Affine.h"
#include "ObjectId.h"
#include "TextLists.h"

#include <QRectF>

#include <array>
#include <vector>

namespace tk {

class Material;
class Scene;

enum class SolidShape { Sphere, Cylinder, Cone };
inline constexpr int SolidShapeCount = 3;

// One sphere, cylinder or cone: the transform of the unit shape (inscribed in the cube
// -0.5..0.5; cylinder along z, cone along y with its apex at -y) into world or window space.
struct SolidInstance {
    float Row[3][4];
    float Material; // row in the material table
    float Layer;    // depth of a screen object (later objects in front)
    float Unused[2];
};

struct GridVertex {
    float Position[3];
    float Color[4];
};

struct PlaneItem {
    Affine Transform; // unit square -0.5..0.5 in x and y
    int MaterialRow;  // row in the material table
    const Material* Source;
};

class RenderLists {
  public:
    enum Change : unsigned {
        SolidsChanged = 1u << 0, // shifted by the shape: 3 bits
        GridChanged = 1u << 3,
        PlanesChanged = 1u << 4,
        GlyphsChanged = 1u << 5,         // the quads of texts (and the records' order)
        TextTransformsChanged = 1u << 6, // the text records
        MaterialsChanged = 1u << 7,
        TextFramesChanged = 1u << 8, // the frames the text records share
    };
    static unsigned SolidBit(SolidShape shape) { return SolidsChanged << int(shape); }

    // Brings the lists up to date; returns the Change bits of the lists it rebuilt.
    // `screenArea` is the part of the window (in window pixels) the view shows: screen
    // objects wholly outside it are left out.
    unsigned Update(const Scene& scene, const QRectF& screenArea = QRectF());
    // Small 3D texts as one quad of their image (ViewGeometry::LabelImages); takes effect
    // with the next Update, which lays the texts out again when it changed.
    void SetLabelImages(bool on) {
        textsStale_ = textsStale_ || on != texts_.LabelImages();
        texts_.SetLabelImages(on);
    }

    const std::vector<SolidInstance>& Solids(SolidShape shape, bool screen) const {
        return solids_[size_t(shape)][screen ? 1 : 0];
    }
    const std::vector<GridVertex>& GridLines() const { return gridLines_; }
    const std::vector<PlaneItem>& Planes() const { return planes_; }
    // Picks the texts to draw in this view (see TextLists::Select), leaving out those that
    // `depths` (the solids' depths, when given) hide; returns the TextLists draws whose index
    // lists changed (bit 1 << draw).
    unsigned SelectTexts(const ViewGeometry& view, float devicePixelRatio, bool declutter,
                         const SolidDepths* depths = nullptr) {
        return texts_.Select(view, devicePixelRatio, declutter, depths);
    }
    const TextLists& Texts() const { return texts_; }
    // Four RGBA rows per material (diffuse, ambient, specular, emissive + shininess);
    // row block 0 is the material of objects that have none.
    const std::vector<float>& MaterialTable() const { return materialTable_; }
    // Whether any material lets what is behind show through (blending costs every pixel).
    bool AnyTranslucentMaterial() const { return anyTranslucent_; }

  private:
    void BuildSolids(const Scene& scene, SolidShape shape);
    void BuildGrids(const Scene& scene);
    void BuildPlanes(const Scene& scene);
    void BuildMaterials(const Scene& scene);

    bool valid_ = false;
    bool textsStale_ = false;
    quint64 sceneSerial_ = 0;
    std::array<quint64, 9> revisions_{};
    std::array<quint64, 9> layoutRevisions_{};
    quint64 materialRevision_ = 0;
    quint64 screenOrderRevision_ = 0;
    QRectF screenArea_;

    TextLists texts_;
    std::array<std::array<std::vector<SolidInstance>, 2>, SolidShapeCount> solids_;
    std::vector<GridVertex> gridLines_;
    std::vector<PlaneItem> planes_;
    std::vector<float> materialTable_;
    bool anyTranslucent_ = false;
};

} // namespace tk

// RenderLists.h - the per-kind arrays the renderer uploads, built from the scene model.
//
// No GL here: this is the CPU half of the renderer. Each list is rebuilt only when the
// revisions of the kinds it draws moved since the last update, so a frame in which nothing
// changed rebuilds nothing, and turning the labels rewrites only their transforms, not
// their glyphs.
#pragma once

#include "Affine.h"
#include "GlyphAtlas.h"
#include "ObjectId.h"
#include "TextLayout.h"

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

// One corner of a glyph quad (four per glyph, drawn as two indexed triangles, which costs
// the software rasteriser less than an instanced quad): its place in the text's natural box,
// its atlas position (0..1) and the index of its text in the text transform table.
struct GlyphVertex {
    float X, Y;
    float U, V;
    float Text;
};

// Natural box -> world (or window); the face normal to test which side the camera sees.
struct TextTransform {
    float Row[3][4];
    float Normal[3];
    float Layer;
    float Color[4];
};

class RenderLists {
  public:
    enum Change : unsigned {
        SolidsChanged = 1u << 0, // shifted by the shape: 3 bits
        GridChanged = 1u << 3,
        PlanesChanged = 1u << 4,
        GlyphsChanged = 1u << 5,
        TextTransformsChanged = 1u << 6,
        MaterialsChanged = 1u << 7,
    };
    static unsigned SolidBit(SolidShape shape) { return SolidsChanged << int(shape); }

    // Brings the lists up to date; returns the Change bits of the lists it rebuilt.
    // `screenArea` is the part of the window (in window pixels) the view shows: screen
    // objects wholly outside it are left out.
    unsigned Update(const Scene& scene, const QRectF& screenArea = QRectF());

    const std::vector<SolidInstance>& Solids(SolidShape shape, bool screen) const {
        return solids_[size_t(shape)][screen ? 1 : 0];
    }
    const std::vector<GridVertex>& GridLines() const { return gridLines_; }
    const std::vector<PlaneItem>& Planes() const { return planes_; }
    const std::vector<GlyphVertex>& Glyphs(bool screen) const { return glyphs_[screen ? 1 : 0]; }
    const std::vector<TextTransform>& TextTransforms() const { return textTransforms_; }
    // Four RGBA rows per material (diffuse, ambient, specular, emissive + shininess);
    // row block 0 is the material of objects that have none.
    const std::vector<float>& MaterialTable() const { return materialTable_; }
    // Whether any material lets what is behind show through (blending costs every pixel).
    bool AnyTranslucentMaterial() const { return anyTranslucent_; }
    const GlyphAtlas& Atlas() const { return atlas_; }

  private:
    struct TextItem {
        ObjectId Id;
        TextBlock Block;
    };
    void BuildSolids(const Scene& scene, SolidShape shape);
    void BuildGrids(const Scene& scene);
    void BuildPlanes(const Scene& scene);
    void BuildGlyphs(const Scene& scene);
    void BuildTextTransforms(const Scene& scene);
    void BuildMaterials(const Scene& scene);

    bool valid_ = false;
    quint64 sceneSerial_ = 0;
    std::array<quint64, 9> revisions_{};
    std::array<quint64, 9> layoutRevisions_{};
    quint64 materialRevision_ = 0;
    quint64 screenOrderRevision_ = 0;
    int atlasHeight_ = 0;
    QRectF screenArea_;

    GlyphAtlas atlas_;
    std::array<std::array<std::vector<SolidInstance>, 2>, SolidShapeCount> solids_;
    std::vector<GridVertex> gridLines_;
    std::vector<PlaneItem> planes_;
    std::array<std::vector<GlyphVertex>, 2> glyphs_;
    std::vector<GlyphQuad> quadScratch_;
    std::vector<TextItem> texts_;
    std::vector<TextTransform> textTransforms_;
    std::vector<float> materialTable_;
    bool anyTranslucent_ = false;
};

} // namespace tk

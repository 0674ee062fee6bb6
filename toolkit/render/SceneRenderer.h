// SceneRenderer.h - draws a Scene with OpenGL 3.3 core; owns every GL resource it uses.
//
// Needs a current context for every call. Per frame: the render lists are brought up to
// date (rebuilding only the kinds that changed), changed buffers are uploaded, and each kind
// goes out in one instanced draw per pass: 3D (depth tested) first, then the screen layer
// over it in window pixels. On a software rasteriser the 3D texts are chosen only after the
// solids are drawn, from their depths read back (SolidDepths): glyphs those hide are left out.
#pragma once

#include "RenderLists.h"
#include "SolidPrograms.h"
#include "ViewGeometry.h"

#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

#include <QHash>

#include <memory>
#include <span>

namespace tk {

class Scene;

// A ring around a circle of the picture (a picked object's outline), drawn over the 3D
// objects and under the screen layer. Centre and radius in window pixels, as
// ViewGeometry::ProjectToWindow gives them; the band starts a few pixels outside the circle.
struct ScreenRing {
    QPointF Centre;
    float Radius = 0.0f;
    quint32 Color = 0xFFFFFFFF; // ARGB
};

class SceneRenderer : protected QOpenGLExtraFunctions {
  public:
    SceneRenderer();
    ~SceneRenderer(); // releases GL resources; the context must be current

    void Initialize();
    // Draws into the bound framebuffer; `devicePixels` is the framebuffer size.
    void Render(const Scene* scene, const ViewGeometry& view, QSize devicePixels,
                quint32 background, std::span<const ScreenRing> rings = {});
    // Which lists the last frame rebuilt (RenderLists::Change bits); for tests.
    unsigned LastChanges() const { return lastChanges_; }
    // Texts the last frame drew, per TextLists::Draw; for tests and the benchmark.
    int DrawnTexts(TextLists::Tally tally) const { return lists_.Texts().DrawnTexts(tally); }

  private:
    struct Program;
    void Upload(unsigned changes, const Scene& scene);
    void UploadBuffer(GLuint buffer, const void* data, size_t bytes, size_t& capacity);
    void UploadPlaneTextures(const Scene& scene);
    void UploadSolids(unsigned changes, const ViewGeometry& view, QSize devicePixels);
    void DrawSolids(bool screen, const ViewGeometry& view, QSize devicePixels);
    void DrawInstances(QOpenGLShaderProgram& program, GLuint buffer, size_t first, size_t count,
                       bool blend, bool screen, const ViewGeometry& view, QSize devicePixels);
    void SetBlending(bool on);
    void SetViewUniforms(QOpenGLShaderProgram& program, bool screen, const ViewGeometry& view,
                         QSize devicePixels);
    void DrawPlanes(const ViewGeometry& view);
    void DrawGrid(const ViewGeometry& view, float dpr);
    void DrawTexts(bool screen, const ViewGeometry& view);
    void UploadTexts(unsigned changes, unsigned selected);
    void UploadAtlases();
    const SolidDepths* ReadSolidDepths(const ViewGeometry& view, QSize devicePixels);
    void DrawRings(std::span<const ScreenRing> rings, const ViewGeometry& view, QSize devicePixels);
    void SetupInstancedVao(GLuint vao, GLuint instances, const int* sizes, int count, int stride);

    RenderLists lists_;
    bool softwareRaster_ = false;
    SolidDepths solidDepths_;
    std::vector<float> depthScratch_;
    unsigned lastChanges_ = 0;
    std::unique_ptr<QOpenGLShaderProgram> solid_[SolidShapeCount], ball_, bar_, text_, line_,
        plane_, ring_;
    GLuint quad_ = 0; // corners of the unit quad, shared by the instanced draws
    GLuint solidVao_[SolidShapeCount][2] = {};
    GLuint solidBuffer_[SolidShapeCount][2] = {};
    size_t solidCapacity_[SolidShapeCount][2] = {};
    SolidSplit solidSplits_[SolidShapeCount][2]; // what the buffers above hold
    // Per TextLists::Draw: quads, and the indices of the quads drawn this frame.
    GLuint textVao_[TextLists::DrawCount] = {};
    GLuint textVertices_[TextLists::DrawCount] = {};
    size_t textVertexCapacity_[TextLists::DrawCount] = {};
    GLuint textIndices_[TextLists::DrawCount] = {};
    size_t textIndexCapacity_[TextLists::DrawCount] = {};
    GLuint lineVao_ = 0, lineBuffer_ = 0;
    size_t lineCapacity_ = 0;
    GLuint planeVao_ = 0;
    GLuint materialBuffer_ = 0, materialTexture_ = 0;
    size_t materialCapacity_ = 0;
    GLuint textBuffer_ = 0, textTexture_ = 0;
    size_t textCapacity_ = 0;
    GLuint frameBuffer_ = 0, frameTexture_ = 0;
    size_t frameCapacity_ = 0;
    GLuint atlasTexture_ = 0; // layers: glyph atlas, label atlas
    int atlasTextureHeight_ = 0;
    quint64 atlasRevision_ = ~0ull, labelRevision_ = ~0ull;
    struct PlaneTexture {
        GLuint Id = 0;
        quint64 Revision = ~0ull;
    };
    QHash<int, PlaneTexture> planeTextures_; // by material index
    quint64 lastScene_ = 0;                  // serial of the scene drawn last
};

} // namespace tk

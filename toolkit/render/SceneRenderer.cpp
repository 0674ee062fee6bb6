#include "SceneRenderer.h"

#include "TextureLimit.h"

#include "Material.h"
#include "Scene.h"
#include "ShaderSources.h"

#include <QColor>

#include <stdexcept>

namespace tk {

namespace {

enum TextureUnit { MaterialUnit = 0, TextUnit = 1, AtlasUnit = 2, PlaneUnit = 3, FrameUnit = 4 };

// Compiles and links the program of the stage files NAME.vert.glsl and NAME.frag.glsl.
std::unique_ptr<QOpenGLShaderProgram> BuildProgram(const char* stages, const char* name) {
    const QString file = QString::fromLatin1(stages);
    const QByteArray vertex = shaders::StageSource(file + QStringLiteral(".vert.glsl"));
    const QByteArray fragment = shaders::StageSource(file + QStringLiteral(".frag.glsl"));
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program->link())
        throw std::runtime_error(QStringLiteral("The %1 shader could not be built: %2")
                                     .arg(QLatin1String(name), program->log())
                                     .toStdString());
    return program;
}

// Clip-space z to add so that a line is drawn as if 3 pixels nearer the eye. Moving a point
// towards the eye along its ray by a fraction b of its distance adds b / (1 - b) times the
// projection's z offset to its clip z; 3 pixels at any distance is the fraction below.
float LineDepthBias(const ViewGeometry& view, float dpr) {
    const float b = 3.0f * view.PixelSizeAtUnitDistance / std::max(dpr, 0.01f);
    return b / (1.0f - b) * view.Projection(2, 3);
}

QMatrix4x4 ToMatrix(const Affine& a) {
    return QMatrix4x4(a.M[0][0], a.M[0][1], a.M[0][2], a.M[0][3], //
                      a.M[1][0], a.M[1][1], a.M[1][2], a.M[1][3], //
                      a.M[2][0], a.M[2][1], a.M[2][2], a.M[2][3], //
                      0, 0, 0, 1);
}

} // namespace

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
    if (quad_ == 0)
        return; // never initialised
    glDeleteBuffers(1, &quad_);
    glDeleteVertexArrays(SolidShapeCount * 2, &solidVao_[0][0]);
    glDeleteBuffers(SolidShapeCount * 2, &solidBuffer_[0][0]);
    glDeleteVertexArrays(TextLists::DrawCount, textVao_);
    glDeleteBuffers(TextLists::DrawCount, textVertices_);
    glDeleteBuffers(TextLists::DrawCount, textIndices_);
    glDeleteVertexArrays(1, &lineVao_);
    glDeleteBuffers(1, &lineBuffer_);
    glDeleteVertexArrays(1, &planeVao_);
    glDeleteBuffers(1, &materialBuffer_);
    glDeleteBuffers(1, &textBuffer_);
    glDeleteBuffers(1, &frameBuffer_);
    GLuint textures[] = {materialTexture_, textTexture_, frameTexture_, atlasTexture_};
    glDeleteTextures(4, textures);
    for (const PlaneTexture& t : std::as_const(planeTextures_))
        glDeleteTextures(1, &t.Id);
}

void SceneRenderer::Initialize() {
    initializeOpenGLFunctions();
    // Mesa's software rasterisers: there a glyph costs the CPU whether it shows or not.
    const QByteArray renderer = QByteArray(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    softwareRaster_ = renderer.contains("llvmpipe") || renderer.contains("softpipe") ||
                      renderer.contains("swrast");
    // One ray-cast program per SolidShape, in the enum's order.
    const char* const raycast[SolidShapeCount] = {"raycast_sphere", "raycast_cylinder",
                                                  "raycast_cone"};
    for (int shape = 0; shape < SolidShapeCount; ++shape)
        solid_[shape] = BuildProgram(raycast[shape], "shape");
    bar_ = BuildProgram("bar", "bar");
    ball_ = BuildProgram("ball", "sphere");
    text_ = BuildProgram("text", "text");
    line_ = BuildProgram("line", "line");
    plane_ = BuildProgram("plane", "plane");
    ring_ = BuildProgram("ring", "ring");

    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenBuffers(1, &quad_);
    glBindBuffer(GL_ARRAY_BUFFER, quad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);

    glGenVertexArrays(SolidShapeCount * 2, &solidVao_[0][0]);
    glGenBuffers(SolidShapeCount * 2, &solidBuffer_[0][0]);
    const int solidSizes[] = {4, 4, 4, 4};
    for (int s = 0; s < SolidShapeCount; ++s)
        for (int p = 0; p < 2; ++p)
            SetupInstancedVao(solidVao_[s][p], solidBuffer_[s][p], solidSizes, 4,
                              sizeof(SolidInstance));
    glGenVertexArrays(TextLists::DrawCount, textVao_);
    glGenBuffers(TextLists::DrawCount, textVertices_);
    glGenBuffers(TextLists::DrawCount, textIndices_);
    for (int d = 0; d < TextLists::DrawCount; ++d) {
        glBindVertexArray(textVao_[d]);
        glBindBuffer(GL_ARRAY_BUFFER, textVertices_[d]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, textIndices_[d]);
        const int sizes[] = {2, 2, 1, 1};
        size_t offset = 0;
        for (GLuint a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, sizeof(GlyphVertex),
                                  reinterpret_cast<void*>(offset));
            offset += size_t(sizes[a]) * sizeof(float);
        }
    }

    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineBuffer_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GridVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(GridVertex),
                          reinterpret_cast<void*>(offsetof(GridVertex, Color)));

    glGenVertexArrays(1, &planeVao_);
    glBindVertexArray(planeVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quad_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);

    // Tables read by the shaders through buffer textures.
    GLuint buffers[3];
    glGenBuffers(3, buffers);
    materialBuffer_ = buffers[0];
    textBuffer_ = buffers[1];
    frameBuffer_ = buffers[2];
    GLuint textures[4];
    glGenTextures(4, textures);
    materialTexture_ = textures[0];
    textTexture_ = textures[1];
    frameTexture_ = textures[2];
    atlasTexture_ = textures[3];
    for (auto [texture, buffer] :
         {std::pair{materialTexture_, materialBuffer_}, std::pair{textTexture_, textBuffer_},
          std::pair{frameTexture_, frameBuffer_}}) {
        glBindBuffer(GL_TEXTURE_BUFFER, buffer);
        glBufferData(GL_TEXTURE_BUFFER, 16, nullptr, GL_DYNAMIC_DRAW);
        glBindTexture(GL_TEXTURE_BUFFER, texture);
        glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, buffer);
    }
    // Texts shrink through mipmaps: far labels stay smooth instead of flickering.
    glBindTexture(GL_TEXTURE_2D_ARRAY, atlasTexture_);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Attribute 0: the shared quad corner; then the per-instance attributes, tightly packed.
void SceneRenderer::SetupInstancedVao(GLuint vao, GLuint instances, const int* sizes, int count,
                                      int stride) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, quad_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    size_t offset = 0;
    for (int i = 0; i < count; ++i) {
        glEnableVertexAttribArray(GLuint(i + 1));
        glVertexAttribPointer(GLuint(i + 1), sizes[i], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(GLuint(i + 1), 1);
        offset += size_t(sizes[i]) * sizeof(float);
    }
    glBindVertexArray(0);
}

void SceneRenderer::UploadBuffer(GLuint buffer, const void* data, size_t bytes, size_t& capacity) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity || bytes < capacity / 4) {
        capacity = std::max<size_t>(bytes, 64);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

void SceneRenderer::Upload(unsigned changes, const Scene& scene) {
    if (changes & RenderLists::MaterialsChanged) {
        const auto& table = lists_.MaterialTable();
        UploadBuffer(materialBuffer_, table.data(), table.size() * sizeof(float),
                     materialCapacity_);
    }
    if (changes & RenderLists::GridChanged) {
        const auto& lines = lists_.GridLines();
        UploadBuffer(lineBuffer_, lines.data(), lines.size() * sizeof(GridVertex), lineCapacity_);
    }
    UploadPlaneTextures(scene);
}

// Quads when the layout changed, index lists when the selection did, records and frames
// when they differ; turning the labels uploads only their shared frames.
void SceneRenderer::UploadTexts(unsigned changes, unsigned selected) {
    const TextLists& texts = lists_.Texts();
    for (int d = 0; d < TextLists::DrawCount; ++d) {
        const auto draw = TextLists::Draw(d);
        if (changes & RenderLists::GlyphsChanged) {
            const auto& vertices = texts.Vertices(draw);
            UploadBuffer(textVertices_[d], vertices.data(), vertices.size() * sizeof(GlyphVertex),
                         textVertexCapacity_[d]);
        }
        if (selected & (1u << d)) {
            // The index buffer belongs to its vertex array.
            const auto& indices = texts.Indices(draw);
            const size_t bytes = indices.size() * sizeof(quint32);
            glBindVertexArray(textVao_[d]);
            if (bytes > textIndexCapacity_[d]) {
                textIndexCapacity_[d] = std::max<size_t>(bytes * 3 / 2, 64);
                glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(textIndexCapacity_[d]), nullptr,
                             GL_DYNAMIC_DRAW);
            }
            if (bytes > 0)
                glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(bytes), indices.data());
            glBindVertexArray(0);
        }
    }
    if (changes & RenderLists::TextTransformsChanged) {
        const auto& records = texts.Records();
        UploadBuffer(textBuffer_, records.data(), records.size() * sizeof(TextRecord),
                     textCapacity_);
    }
    if (changes & RenderLists::TextFramesChanged) {
        const auto& frames = texts.Frames();
        UploadBuffer(frameBuffer_, frames.data(), frames.size() * sizeof(TextFrame),
                     frameCapacity_);
    }
    if (texts.Glyphs().Revision() != atlasRevision_ || texts.Labels().Revision() != labelRevision_)
        UploadAtlases();
}

// The glyph atlas and the label atlas as the two layers of one texture, as high as the
// taller one (the quads' texture coordinates are made for that height).
void SceneRenderer::UploadAtlases() {
    const TextLists& texts = lists_.Texts();
    const int height = texts.AtlasHeight();
    glActiveTexture(GL_TEXTURE0 + AtlasUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (height != atlasTextureHeight_) {
        // Empty below the shorter atlas, so that its mipmaps shrink nothing else into it.
        const std::vector<uchar> empty(size_t(GlyphAtlas::Width) * size_t(height) * 2, 0);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_R8, GlyphAtlas::Width, height, 2, 0, GL_RED,
                     GL_UNSIGNED_BYTE, empty.data());
        atlasTextureHeight_ = height;
    }
    int layer = 0;
    for (const QImage* image : {&texts.Glyphs().Image(), &texts.Labels().Image()}) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer++, image->width(),
                        std::min(image->height(), height), 1, GL_RED, GL_UNSIGNED_BYTE,
                        image->constBits());
    }
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    atlasRevision_ = texts.Glyphs().Revision();
    labelRevision_ = texts.Labels().Revision();
}

void SceneRenderer::UploadPlaneTextures(const Scene&) {
    for (const PlaneItem& plane : lists_.Planes()) {
        const Material* m = plane.Source;
        if (m == nullptr || !m->HasTexture())
            continue;
        PlaneTexture& t = planeTextures_[m->Index()];
        if (t.Revision == m->TextureRevision())
            continue;
        if (t.Id == 0)
            glGenTextures(1, &t.Id);
        GLint maxSide = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
        const QImage image = FitTextureLimit(m->Texture(), maxSide); // RGBA8888, rows top first
        glBindTexture(GL_TEXTURE_2D, t.Id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.constBits());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t.Revision = m->TextureRevision();
    }
}

void SceneRenderer::Render(const Scene* scene, const ViewGeometry& view, QSize devicePixels,
                           quint32 background, std::span<const ScreenRing> rings) {
    glViewport(0, 0, devicePixels.width(), devicePixels.height());
    // The widget is composed with its alpha, so the frame stays opaque whatever the colour.
    glClearColor(float((background >> 16) & 0xFF) / 255.0f,
                 float((background >> 8) & 0xFF) / 255.0f, float(background & 0xFF) / 255.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (scene == nullptr)
        return;
    if (scene->Serial() != lastScene_) {
        for (PlaneTexture& t : planeTextures_) // material indices belong to that scene
            t.Revision = ~0ull;
        lastScene_ = scene->Serial();
    }
    const QRectF visibleWindow(0, view.WindowOffset, view.ViewSize.width(), view.ViewSize.height());
    lists_.SetLabelImages(view.LabelImages);
    lastChanges_ = lists_.Update(*scene, visibleWindow);
    Upload(lastChanges_, *scene);
    UploadSolids(lastChanges_, view, devicePixels);

    glActiveTexture(GL_TEXTURE0 + MaterialUnit);
    glBindTexture(GL_TEXTURE_BUFFER, materialTexture_);
    glActiveTexture(GL_TEXTURE0 + TextUnit);
    glBindTexture(GL_TEXTURE_BUFFER, textTexture_);
    glActiveTexture(GL_TEXTURE0 + FrameUnit);
    glBindTexture(GL_TEXTURE_BUFFER, frameTexture_);
    glActiveTexture(GL_TEXTURE0 + AtlasUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, atlasTexture_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    DrawSolids(false, view, devicePixels);
    DrawPlanes(view);
    // Texts are chosen once the solids' depths are known (they write none themselves).
    const float dpr = float(devicePixels.height()) / float(std::max(view.ViewSize.height(), 1));
    const SolidDepths* depths = ReadSolidDepths(view, devicePixels);
    UploadTexts(lastChanges_, lists_.SelectTexts(view, dpr, view.DeclutterTexts, depths));
    glActiveTexture(GL_TEXTURE0 + AtlasUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, atlasTexture_);
    glDepthMask(GL_FALSE);
    DrawGrid(view, float(devicePixels.height()) / float(view.ViewSize.height()));
    DrawTexts(false, view);
    DrawRings(rings, view, devicePixels);

    // The screen layer: window pixels over the whole 3D picture, in creation order.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawSolids(true, view, devicePixels);
    glDepthMask(GL_FALSE);
    DrawTexts(true, view);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

// The depth buffer after the solids, when there are 3D texts whose hidden glyphs it would
// spare a software rasteriser. Reading it waits for the solids to be drawn; the texts are
// only queued after it, so on the CPU nothing else waits. A GPU would stall on the read for
// longer than its glyphs cost it, so there the texts go out as they are.
const SolidDepths* SceneRenderer::ReadSolidDepths(const ViewGeometry& view, QSize devicePixels) {
    // Below this many glyph quads, reading the depths back costs more than it spares.
    constexpr size_t kFromQuads = 2048;
    if (!view.CullCovered || !softwareRaster_ ||
        lists_.Texts().Vertices(TextLists::World).size() / 4 < kFromQuads ||
        (lists_.Solids(SolidShape::Sphere, false).empty() &&
         lists_.Solids(SolidShape::Cylinder, false).empty() &&
         lists_.Solids(SolidShape::Cone, false).empty() && lists_.Planes().empty()))
        return nullptr;
    depthScratch_.resize(size_t(devicePixels.width()) * size_t(devicePixels.height()));
    // Only the read's own error counts below (a few tries: a lost context repeats its error).
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, devicePixels.width(), devicePixels.height(), GL_DEPTH_COMPONENT, GL_FLOAT,
                 depthScratch_.data());
    if (glGetError() != GL_NO_ERROR)
        return nullptr; // no depth buffer to read (a framebuffer without one, or multisampled)
    solidDepths_.Swap(depthScratch_, devicePixels);
    return &solidDepths_;
}

void SceneRenderer::SetViewUniforms(QOpenGLShaderProgram& program, bool screen,
                                    const ViewGeometry& view, QSize devicePixels) {
    const QMatrix4x4 viewMatrix = screen ? view.ScreenView : view.View;
    const QMatrix4x4 projection = screen ? view.ScreenProjection : view.Projection;
    const QMatrix4x4 viewProj = projection * viewMatrix;
    const float dpr = float(devicePixels.height()) / float(view.ViewSize.height());
    program.bind();
    program.setUniformValue("u_viewProj", viewProj);
    program.setUniformValue("u_invViewProj", viewProj.inverted());
    program.setUniformValue("u_view", viewMatrix);
    program.setUniformValue("u_proj", projection);
    program.setUniformValue("u_invProj", projection.inverted());
    program.setUniformValue("u_pixelSize",
                            (screen ? 1.0f : view.PixelSizeAtUnitDistance) / std::max(dpr, 0.01f));
    program.setUniformValue("u_viewportPx", QVector2D(devicePixels.width(), devicePixels.height()));
    program.setUniformValue("u_depthBias", screen ? 0.0f : LineDepthBias(view, dpr));
    program.setUniformValue("u_ortho", screen);
    program.setUniformValue("u_useLayer", screen);
    program.setUniformValue("u_materials", int(MaterialUnit));
}

void SceneRenderer::DrawPlanes(const ViewGeometry& view) {
    if (lists_.Planes().empty())
        return;
    plane_->bind();
    plane_->setUniformValue("u_viewProj", view.Projection * view.View);
    plane_->setUniformValue("u_view", view.View);
    plane_->setUniformValue("u_materials", int(MaterialUnit));
    plane_->setUniformValue("u_texture", int(PlaneUnit));
    glBindVertexArray(planeVao_);
    for (const PlaneItem& plane : lists_.Planes()) {
        const Point3F c0 = plane.Transform.Column(0);
        const Point3F c1 = plane.Transform.Column(1);
        const QVector3D normal = QVector3D::crossProduct({c0.X, c0.Y, c0.Z}, {c1.X, c1.Y, c1.Z});
        const bool textured = plane.Source && plane.Source->HasTexture() &&
                              planeTextures_.contains(plane.Source->Index());
        plane_->setUniformValue("u_model", ToMatrix(plane.Transform));
        plane_->setUniformValue("u_normal", normal.normalized());
        plane_->setUniformValue("u_material", plane.MaterialRow);
        plane_->setUniformValue("u_textured", textured);
        if (textured) {
            glActiveTexture(GL_TEXTURE0 + PlaneUnit);
            glBindTexture(GL_TEXTURE_2D, planeTextures_[plane.Source->Index()].Id);
        }
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

void SceneRenderer::DrawGrid(const ViewGeometry& view, float dpr) {
    if (lists_.GridLines().empty())
        return;
    line_->bind();
    line_->setUniformValue("u_viewProj", view.Projection * view.View);
    line_->setUniformValue("u_depthBias", LineDepthBias(view, dpr));
    glBindVertexArray(lineVao_);
    glLineWidth(1.0f);
    glDrawArrays(GL_LINES, 0, GLsizei(lists_.GridLines().size()));
}

// Each ring is one quad over the whole picture's depth: a highlight must show even where
// other objects stand in front of what it marks.
void SceneRenderer::DrawRings(std::span<const ScreenRing> rings, const ViewGeometry& view,
                              QSize devicePixels) {
    if (rings.empty())
        return;
    constexpr float Gap = 3.0f;   // between the circle and the band, logical pixels
    constexpr float Width = 3.0f; // of the band
    const float dpr = float(devicePixels.height()) / float(view.ViewSize.height());
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    ring_->bind();
    ring_->setUniformValue("u_viewportPx", QVector2D(devicePixels.width(), devicePixels.height()));
    glBindVertexArray(planeVao_); // the unit quad's corners at attribute 0
    for (const ScreenRing& ring : rings) {
        const float inner = (ring.Radius + Gap) * dpr;
        const QVector2D centre(float(ring.Centre.x()) * dpr,
                               float(devicePixels.height()) -
                                   float(ring.Centre.y() - view.WindowOffset) * dpr);
        const QColor color = QColor::fromRgba(ring.Color);
        ring_->setUniformValue("u_centrePx", centre);
        ring_->setUniformValue("u_innerPx", inner);
        ring_->setUniformValue("u_outerPx", inner + Width * dpr);
        ring_->setUniformValue("u_color", QVector4D(float(color.redF()), float(color.greenF()),
                                                    float(color.blueF()), float(color.alphaF())));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glEnable(GL_DEPTH_TEST);
}

// The quads TextLists selected for this frame: glyphs, and for small 3D texts one label quad
// each, in one draw a layer.
void SceneRenderer::DrawTexts(bool screen, const ViewGeometry& view) {
    const TextLists::Draw draw = screen ? TextLists::Screen : TextLists::World;
    const auto& indices = lists_.Texts().Indices(draw);
    if (indices.empty())
        return;
    text_->bind();
    text_->setUniformValue("u_viewProj", screen ? view.ScreenProjection * view.ScreenView
                                                : view.Projection * view.View);
    text_->setUniformValue("u_useLayer", screen);
    text_->setUniformValue("u_texts", int(TextUnit));
    text_->setUniformValue("u_frames", int(FrameUnit));
    text_->setUniformValue("u_atlas", int(AtlasUnit));
    glBindVertexArray(textVao_[draw]);
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
}

} // namespace tk

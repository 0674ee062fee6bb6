// SceneRenderer's solids: sorted between their two programs (SolidSplit), uploaded when the
// sorting moved, and drawn a program at a time.
#include "SceneRenderer.h"

namespace tk {

// The solids go to their programs sorted (SolidSplit); a cylinder's program depends on how
// wide it shows, so the split is checked every frame, but uploaded only when it moved.
void SceneRenderer::UploadSolids(unsigned changes, const ViewGeometry& view, QSize devicePixels) {
    const float dpr = float(devicePixels.height()) / float(view.ViewSize.height());
    for (int p = 0; p < 2; ++p) {
        const bool screen = p == 1;
        SolidView solidView;
        solidView.ViewProj =
            screen ? view.ScreenProjection * view.ScreenView : view.Projection * view.View;
        solidView.PixelSize = (screen ? 1.0f : view.PixelSizeAtUnitDistance) / std::max(dpr, 0.01f);
        solidView.ViewportPx = devicePixels;
        for (int s = 0; s < SolidShapeCount; ++s) {
            const SolidShape shape = SolidShape(s);
            SolidSplit& split = solidSplits_[s][p];
            if (!split.Update(shape, lists_.Solids(shape, screen),
                              (changes & RenderLists::SolidBit(shape)) != 0, solidView))
                continue;
            const auto& instances = split.Instances();
            UploadBuffer(solidBuffer_[s][p], instances.data(),
                         instances.size() * sizeof(SolidInstance), solidCapacity_[s][p]);
        }
    }
}

void SceneRenderer::DrawSolids(bool screen, const ViewGeometry& view, QSize devicePixels) {
    // Solids are opaque unless a material says otherwise, and blending costs every pixel;
    // ribbons always blend, since a thin one fades by the width it lacks.
    const bool translucent = lists_.AnyTranslucentMaterial();
    const int p = screen ? 1 : 0;
    for (int s = 0; s < SolidShapeCount; ++s) {
        const SolidSplit& split = solidSplits_[s][p];
        // Round spheres and ribbons first, then the ray-cast programs (split.FirstCount() is
        // always 0 for cones, which have no other program).
        QOpenGLShaderProgram* first = SolidShape(s) == SolidShape::Cylinder ? bar_.get()
                                      : SolidShape(s) == SolidShape::Sphere ? ball_.get()
                                                                            : nullptr;
        glBindVertexArray(solidVao_[s][p]);
        if (first)
            DrawInstances(*first, solidBuffer_[s][p], 0, split.FirstCount(),
                          translucent || first == bar_.get(), screen, view, devicePixels);
        DrawInstances(*solid_[s], solidBuffer_[s][p], split.FirstCount(), split.SecondCount(),
                      translucent, screen, view, devicePixels);
    }
    SetBlending(true);
}

// Instances [first, first + count) of the bound vertex array's buffer: OpenGL 3.3 has no
// base instance, so the per-instance attributes are pointed at the first one.
void SceneRenderer::DrawInstances(QOpenGLShaderProgram& program, GLuint buffer, size_t first,
                                  size_t count, bool blend, bool screen, const ViewGeometry& view,
                                  QSize devicePixels) {
    if (count == 0)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint a = 1; a <= 4; ++a)
        glVertexAttribPointer(
            a, 4, GL_FLOAT, GL_FALSE, sizeof(SolidInstance),
            reinterpret_cast<void*>(first * sizeof(SolidInstance) + (a - 1) * 4 * sizeof(float)));
    SetBlending(blend);
    SetViewUniforms(program, screen, view, devicePixels);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(count));
}

void SceneRenderer::SetBlending(bool on) {
    if (on)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}

} // namespace tk

/*
 * On the first Render, lazily creates an offscreen surface, a 3.3 core context and a
 * SceneRenderer, then reuses them. Each call makes the context current, draws into a temporary
 * framebuffer object with depth at the requested size, and reads it back as an image.
 */
#include "OffscreenFrame.h"

#include "SceneRenderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

namespace tk {

OffscreenFrame::OffscreenFrame() = default;

OffscreenFrame::~OffscreenFrame() {
    // The renderer deletes its GL objects in its destructor, so it is reset only while its own
    // context is current.
    if (context_ && renderer_ && context_->makeCurrent(surface_.get())) {
        renderer_.reset();
        context_->doneCurrent();
    }
}

QImage OffscreenFrame::Render(const Scene* scene, const ViewGeometry& view, QSize devicePixels,
                              quint32 background, std::span<const ScreenRing> rings) {
    if (!context_) {
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        surface_ = std::make_unique<QOffscreenSurface>();
        surface_->setFormat(format);
        surface_->create();
        context_ = std::make_unique<QOpenGLContext>();
        context_->setFormat(format);
        if (!context_->create())
            return QImage();
    }
    if (!context_->makeCurrent(surface_.get()))
        return QImage();
    if (!renderer_) {
        auto renderer = std::make_unique<SceneRenderer>();
        renderer->Initialize(); // throws when the shaders fail: the caller's guard shows it
        renderer_ = std::move(renderer);
    }
    // A new framebuffer is made on each call, so the image size follows devicePixels exactly.
    QOpenGLFramebufferObject target(devicePixels, QOpenGLFramebufferObject::Depth);
    target.bind();
    renderer_->Render(scene, view, devicePixels, background, rings);
    QImage frame = target.toImage();
    target.release();
    context_->doneCurrent();
    return frame;
}

} // namespace tk

// OffscreenFrame.h - renders a scene into an image without a window (internal).
//
// A native GL window can only be read back once it is on screen; grabbing a frame must not
// depend on that (nor process events to wait for it), so the view renders the same scene
// with the same renderer into an offscreen framebuffer instead.
#pragma once

#include "SceneRenderer.h"
#include "ViewGeometry.h"

#include <QImage>

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;

namespace tk {

class Scene;

class OffscreenFrame {
  public:
    OffscreenFrame();
    ~OffscreenFrame();

    // A null image when no OpenGL context can be made.
    QImage Render(const Scene* scene, const ViewGeometry& view, QSize devicePixels,
                  quint32 background, std::span<const ScreenRing> rings = {});

  private:
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<SceneRenderer> renderer_;
};

} // namespace tk

#include "SceneSurface.h"

#include "SceneRenderer.h"
#include "SceneView.h"
#include "SurfacePainting.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

namespace tk {

SceneSurface::SceneSurface(SceneView* owner) : QOpenGLWidget(owner), owner_(owner) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setSwapInterval(0); // never wait for a vertical blank: frames are drawn on demand
    setFormat(format);
    setAttribute(Qt::WA_TransparentForMouseEvents); // the scene takes no mouse input
    connect(this, &QOpenGLWidget::frameSwapped, owner_, &SceneView::FrameSwapped);
}

SceneSurface::~SceneSurface() {
    // The base class destroys the context after this destructor has run; its
    // aboutToBeDestroyed signal must not call back into the part already gone.
    if (QOpenGLContext* current = context())
        disconnect(current, nullptr, this, nullptr);
    ReleaseRenderer();
}

void SceneSurface::ReleaseRenderer() {
    if (!renderer_)
        return;
    makeCurrent();
    renderer_.reset();
    doneCurrent();
}

void SceneSurface::initializeGL() {
    // The context may be recreated (the widget moved to another window): start afresh.
    renderer_.reset();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneSurface::ReleaseRenderer,
            Qt::UniqueConnection);
    rendererName_ = QString::fromLatin1(
        reinterpret_cast<const char*>(context()->functions()->glGetString(GL_RENDERER)));
    renderer_ = MakeRenderer(failed_);
}

void SceneSurface::paintGL() {
    const ViewGeometry geometry = owner_->Geometry();
    const QSize pixels(int(width() * devicePixelRatioF() + 0.5),
                       int(height() * devicePixelRatioF() + 0.5));
    PaintFrame(renderer_.get(), owner_->scene_, geometry, pixels, owner_->background_, failed_);
    ++frames_;
}

} // namespace tk

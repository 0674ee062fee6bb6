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
    setMouseTracking(true); // moves without a button held, as the GL window gets them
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
    PaintFrame(renderer_.get(), owner_->scene_, geometry, pixels, owner_->background_,
               owner_->Rings(geometry), failed_);
    ++frames_;
}

// repaint() paints and composes at once; update() would wait for the platform's update
// timer (5 ms) on every frame.
void SceneSurface::DrawNow() {
    if (isVisible())
        repaint();
    else
        update();
}

// Input goes to the view's receivers; a key none of them took goes the usual way, so Tab
// and the window's own keys still work.
bool SceneSurface::event(QEvent* event) {
    if (owner_->ForwardInput(event))
        return true;
    return QOpenGLWidget::event(event);
}

} // namespace tk

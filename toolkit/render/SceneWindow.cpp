#include "SceneWindow.h"

#include "SceneRenderer.h"
#include "SceneView.h"
#include "SurfacePainting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPaintEvent>

namespace tk {

SceneWindow::SceneWindow(SceneView* owner)
    : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate), owner_(owner) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setSwapInterval(0); // frames are drawn on demand; never wait for a blank
    setFormat(format);
    connect(this, &QOpenGLWindow::frameSwapped, owner_, &SceneView::FrameSwapped);
}

SceneWindow::~SceneWindow() {
    // The base class destroys the context after this destructor has run; its
    // aboutToBeDestroyed signal must not call back into the part already gone.
    if (QOpenGLContext* current = context())
        disconnect(current, nullptr, this, nullptr);
    ReleaseRenderer();
}

void SceneWindow::ReleaseRenderer() {
    if (!renderer_ || context() == nullptr)
        return;
    makeCurrent();
    renderer_.reset();
    doneCurrent();
}

void SceneWindow::initializeGL() {
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneWindow::ReleaseRenderer,
            Qt::UniqueConnection);
    rendererName_ = QString::fromLatin1(
        reinterpret_cast<const char*>(context()->functions()->glGetString(GL_RENDERER)));
    renderer_ = MakeRenderer(failed_);
}

void SceneWindow::paintGL() {
    const qreal ratio = devicePixelRatio();
    const QSize pixels(int(width() * ratio + 0.5), int(height() * ratio + 0.5));
    const ViewGeometry geometry = owner_->Geometry();
    PaintFrame(renderer_.get(), owner_->scene_, geometry, pixels, owner_->background_,
               owner_->Rings(geometry), failed_);
    ++frames_;
}

// update() would wait for the platform's update timer (QT_QPA_UPDATE_IDLE_TIME, 5 ms),
// and every frame of an animation with it. A paint event paints the whole window at once.
void SceneWindow::DrawNow() {
    if (!isExposed()) {
        update(); // drawn when it is exposed
        return;
    }
    QPaintEvent paint(QRect(QPoint(0, 0), size()));
    QCoreApplication::sendEvent(this, &paint);
}

// A native window has no parent widget to pass an unused key to; the view stands in for
// it, so the key travels on through the widgets as from any other control.
bool SceneWindow::event(QEvent* event) {
    if (owner_->ForwardInput(event))
        return true;
    if (event->type() == QEvent::KeyPress) {
        QCoreApplication::sendEvent(owner_, event);
        return true;
    }
    return QOpenGLWindow::event(event);
}

} // namespace tk

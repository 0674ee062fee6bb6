#include "SceneWindow.h"

#include "ErrorGuard.h"
#include "Scene.h"
#include "SceneRenderer.h"
#include "SceneView.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTimer>

namespace tk {

SceneWindow::SceneWindow(SceneView* owner)
    : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate), owner_(owner) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setSwapInterval(0);  // frames are drawn on demand; never wait for a blank
    setFormat(format);
    // The scene takes no input: clicks and keys belong to the window around it.
    setFlags(flags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    connect(this, &QOpenGLWindow::frameSwapped, owner_, &SceneView::FrameSwapped);
}

SceneWindow::~SceneWindow() { ReleaseRenderer(); }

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
    auto renderer = std::make_unique<SceneRenderer>();
    // A failure must not travel through Qt's paint machinery: the view then shows only its
    // background, and the error is reported once the event loop is free.
    try {
        renderer->Initialize();
        renderer_ = std::move(renderer);
    } catch (const std::exception& e) {
        if (!failed_) {
            failed_ = true;
            const QString error = QString::fromUtf8(e.what());
            QTimer::singleShot(0, [error] { ReportError(error); });
        }
    }
}

void SceneWindow::paintGL() {
    const qreal ratio = devicePixelRatio();
    const QSize pixels(int(width() * ratio + 0.5), int(height() * ratio + 0.5));
    if (renderer_) {
        renderer_->Render(owner_->scene_, owner_->Geometry(), pixels, owner_->background_);
    } else {
        auto* gl = context()->functions();
        const quint32 c = owner_->background_;
        gl->glClearColor(float((c >> 16) & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f,
                         float(c & 0xFF) / 255.0f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }
    if (owner_->scene_)
        owner_->scene_->AcknowledgeChanges();
    ++frames_;
}

}  // namespace tk

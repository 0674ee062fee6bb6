#include "SceneSurface.h"

#include "ErrorGuard.h"
#include "Scene.h"
#include "SceneRenderer.h"
#include "SceneView.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QTimer>

namespace tk {

SceneSurface::SceneSurface(SceneView* owner) : QOpenGLWidget(owner), owner_(owner) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setSwapInterval(0);  // never wait for a vertical blank: frames are drawn on demand
    setFormat(format);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // the scene takes no mouse input
    connect(this, &QOpenGLWidget::frameSwapped, owner_, &SceneView::FrameSwapped);
}

SceneSurface::~SceneSurface() { ReleaseRenderer(); }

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
    auto renderer = std::make_unique<SceneRenderer>();
    // A failure must not travel through Qt's paint machinery: the view then shows only its
    // background, and the error is reported once the event loop is free.
    QString error;
    try {
        renderer->Initialize();
        renderer_ = std::move(renderer);
        failed_ = false;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (!error.isEmpty() && !failed_) {
        failed_ = true;
        QTimer::singleShot(0, [error] { ReportError(error); });
    }
}

void SceneSurface::paintGL() {
    const ViewGeometry geometry = owner_->Geometry();
    const QSize pixels(int(width() * devicePixelRatioF() + 0.5),
                       int(height() * devicePixelRatioF() + 0.5));
    if (renderer_) {
        renderer_->Render(owner_->scene_, geometry, pixels, owner_->background_);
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

#include "SceneView.h"

#include "OffscreenFrame.h"
#include "Scene.h"
#include "SceneSurface.h"
#include "SceneWindow.h"

#include <QVBoxLayout>

namespace tk {

SceneView::SceneView(QWidget* parent, Surface surface) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (surface == Surface::Window) {
        window_ = new SceneWindow(this);
        container_ = QWidget::createWindowContainer(window_, this);
        container_->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(container_);
    } else {
        surface_ = new SceneSurface(this);
        layout->addWidget(surface_);
    }
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

SceneView::~SceneView() {
    if (scene_)
        scene_->SetChangeListener(nullptr);
}

void SceneView::RequestFrame() {
    if (window_)
        window_->update();
    else
        surface_->update();
}

// The surface fills the view; the view's own size is current even before the surface has
// followed a resize.
QSize SceneView::SurfaceSize() const {
    return size();
}

void SceneView::SetScene(Scene* scene) {
    if (scene_ == scene)
        return;
    if (scene_)
        scene_->SetChangeListener(nullptr);
    scene_ = scene;
    if (scene_) {
        scene_->SetChangeListener([this] { RequestFrame(); },
                                  [this] {
                                      scene_ = nullptr;
                                      RequestFrame();
                                  });
        scene_->AcknowledgeChanges();
    }
    RequestFrame();
}

void SceneView::SetWindowOffset(int pixels) {
    if (windowOffset_ == pixels)
        return;
    windowOffset_ = std::max(pixels, 0);
    RequestFrame();
}

void SceneView::SetBackground(quint32 argb) {
    if (background_ == argb)
        return;
    background_ = argb;
    RequestFrame();
}

ViewGeometry SceneView::Geometry() const {
    static const Scene empty;
    return ComputeViewGeometry(scene_ ? *scene_ : empty, SurfaceSize(), windowOffset_);
}

QPointF SceneView::ProjectToWindow(const QVector3D& world, bool* inFront) const {
    return Geometry().ProjectToWindow(world, inFront);
}

QImage SceneView::GrabFrame() {
    if (!window_)
        return surface_->grabFramebuffer();
    return RenderOffscreen(devicePixelRatioF());
}

QImage SceneView::RenderOffscreen(qreal devicePixelRatio) {
    if (!offscreen_)
        offscreen_ = std::make_unique<OffscreenFrame>();
    const QSize pixels(int(width() * devicePixelRatio + 0.5),
                       int(height() * devicePixelRatio + 0.5));
    return offscreen_->Render(scene_, Geometry(), pixels, background_);
}

int SceneView::FrameCount() const {
    return window_ ? window_->FrameCount() : surface_->FrameCount();
}

QString SceneView::RendererName() const {
    return window_ ? window_->RendererName() : surface_->RendererName();
}

} // namespace tk

/*
 * Keeps a SceneSurface filling the widget without margins and asks it to repaint when the attached
 * scene reports a change, or when the window offset or background changes. Geometry, projection
 * and frame queries come from that surface and the current scene.
 */
#include "SceneView.h"

#include "Scene.h"
#include "SceneSurface.h"

#include <QVBoxLayout>

namespace tk {

SceneView::SceneView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    surface_ = new SceneSurface(this);
    layout->addWidget(surface_);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

SceneView::~SceneView() {
    // Removing the listener stops the scene from calling a lambda that captures this view after
    // the view is gone.
    if (scene_)
        scene_->SetChangeListener(nullptr);
}

void SceneView::SetScene(Scene* scene) {
    if (scene_ == scene)
        return;
    if (scene_)
        scene_->SetChangeListener(nullptr);
    scene_ = scene;
    if (scene_) {
        scene_->SetChangeListener([this] { surface_->update(); });
        scene_->AcknowledgeChanges();
    }
    surface_->update();
}

void SceneView::SetWindowOffset(int pixels) {
    if (windowOffset_ == pixels)
        return;
    // Negative offsets are stored as 0: SetWindowOffset(-5) stores 0.
    windowOffset_ = std::max(pixels, 0);
    surface_->update();
}

void SceneView::SetBackground(quint32 argb) {
    if (background_ == argb)
        return;
    background_ = argb;
    surface_->update();
}

ViewGeometry SceneView::Geometry() const {
    // Without a scene, the geometry is computed from a default-constructed Scene, so callers still
    // get a ViewGeometry for the surface's size.
    static const Scene empty;
    return ComputeViewGeometry(scene_ ? *scene_ : empty, surface_->size(), windowOffset_);
}

QPointF SceneView::ProjectToWindow(const QVector3D& world, bool* inFront) const {
    return Geometry().ProjectToWindow(world, inFront);
}

QImage SceneView::GrabFrame() { return surface_->grabFramebuffer(); }

int SceneView::FrameCount() const { return surface_->FrameCount(); }

QString SceneView::RendererName() const { return surface_->RendererName(); }

}  // namespace tk

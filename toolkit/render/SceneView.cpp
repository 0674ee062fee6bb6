#include "SceneView.h"

#include "OffscreenFrame.h"
#include "Picking.h"
#include "Scene.h"
#include "SceneSurface.h"
#include "SceneTransforms.h"
#include "SceneWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace tk {

SceneView::SceneView(QWidget* parent, Surface surface) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (surface == Surface::Window) {
        window_ = new SceneWindow(this);
        container_ = QWidget::createWindowContainer(window_, this);
        container_->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(container_);
        setFocusProxy(container_);
    } else {
        surface_ = new SceneSurface(this);
        surface_->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(surface_);
        setFocusProxy(surface_);
    }
}

SceneView::~SceneView() {
    if (scene_)
        scene_->SetChangeListener(nullptr);
    // The GL window still gets events while it is destroyed (it is hidden) and hands them
    // to this view: destroy it while the view is whole, not later among the base class's
    // children.
    delete container_;
    container_ = nullptr;
    window_ = nullptr;
}

// The frame is drawn from a posted call, so that changes made one after the other in the
// same pass of the event loop are drawn once.
void SceneView::RequestFrame() {
    if (frameRequested_)
        return;
    frameRequested_ = true;
    QMetaObject::invokeMethod(this, &SceneView::DrawRequestedFrame, Qt::QueuedConnection);
}

void SceneView::DrawRequestedFrame() {
    frameRequested_ = false;
    if (window_)
        window_->DrawNow();
    else
        surface_->DrawNow();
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

void SceneView::SetRowsBelow(int pixels) {
    pixels = std::max(pixels, 0);
    if (rowsBelow_ == pixels)
        return;
    rowsBelow_ = pixels;
    RequestFrame();
}

void SceneView::SetHighlight(ObjectId object, quint32 argb) {
    if (highlight_ == object && highlightColor_ == argb)
        return;
    highlight_ = object;
    highlightColor_ = argb;
    RequestFrame();
}

std::vector<ScreenRing> SceneView::Rings(const ViewGeometry& geometry) const {
    if (!scene_ || !scene_->IsAlive(highlight_) ||
        !EffectivelyVisible(*scene_, scene_->Data(highlight_)))
        return {};
    const std::optional<WindowCircle> circle =
        CircleInWindow(geometry, BoundsOf(*scene_, highlight_));
    if (!circle)
        return {};
    return {ScreenRing{circle->Centre, circle->Radius, highlightColor_}};
}

void SceneView::SetPointerShape(Qt::CursorShape shape) {
    if (window_)
        window_->setCursor(shape);
    else
        surface_->setCursor(shape);
}

Qt::CursorShape SceneView::PointerShape() const {
    return window_ ? window_->cursor().shape() : surface_->cursor().shape();
}

QWindow* SceneView::InputWindow() const {
    return window_;
}

QWidget* SceneView::InputWidget() const {
    return surface_;
}

// The native window takes the keyboard from its container once it is active, so the
// container itself then has no focus.
bool SceneView::HasKeyboard() const {
    return window_ ? QGuiApplication::focusWindow() == window_ : surface_->hasFocus();
}

// A press gives the view the keyboard, as a click gives it to any other control.
bool SceneView::ForwardInput(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!HasKeyboard())
            focusProxy()->setFocus(Qt::MouseFocusReason);
        [[fallthrough]];
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        emit MouseInput(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Wheel:
        emit WheelInput(static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        key->ignore();
        emit KeyInput(key);
        const bool taken = key->isAccepted();
        key->accept(); // what Qt delivers to the next receiver
        return taken;
    }
    case QEvent::Leave:
        emit PointerLeft();
        return false;
    default:
        return false;
    }
}

void SceneView::SetBackground(quint32 argb) {
    if (background_ == argb)
        return;
    background_ = argb;
    RequestFrame();
}

void SceneView::SetDeclutterTexts(bool on) {
    if (declutterTexts_ == on)
        return;
    declutterTexts_ = on;
    RequestFrame();
}

void SceneView::SetLabelImages(bool on) {
    if (labelImages_ == on)
        return;
    labelImages_ = on;
    RequestFrame();
}

void SceneView::SetCullCovered(bool on) {
    if (cullCovered_ == on)
        return;
    cullCovered_ = on;
    RequestFrame();
}

ViewGeometry SceneView::Geometry() const {
    static const Scene empty;
    ViewGeometry geometry =
        ComputeViewGeometry(scene_ ? *scene_ : empty, SurfaceSize(), windowOffset_, rowsBelow_);
    geometry.DeclutterTexts = declutterTexts_;
    geometry.LabelImages = labelImages_;
    geometry.CullCovered = cullCovered_;
    return geometry;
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
    const ViewGeometry geometry = Geometry();
    return offscreen_->Render(scene_, geometry, pixels, background_, Rings(geometry));
}

int SceneView::FrameCount() const {
    return window_ ? window_->FrameCount() : surface_->FrameCount();
}

QString SceneView::RendererName() const {
    return window_ ? window_->RendererName() : surface_->RendererName();
}

} // namespace tk

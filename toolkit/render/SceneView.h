// SceneView.h - the widget that draws a Scene with OpenGL.
//
// It reads the scene model when it paints and never calls back into the program. It
// repaints by itself when the scene reports a change (Scene::SetChangeListener); Redraw()
// forces a frame. Objects of every kind are drawn with one instanced draw per kind and pass,
// and per-kind buffers are rebuilt only when that kind's revision moved.
#pragma once

#include "ViewGeometry.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace tk {

class OffscreenFrame;
class Scene;
class SceneSurface;
class SceneWindow;

class SceneView : public QWidget {
    Q_OBJECT

  public:
    // Window (the default): a native GL window in a container widget, which saves the
    // widget stack's extra composition of every frame. Widget: a QOpenGLWidget, which can be
    // layered under other widgets. Both draw the same picture.
    enum class Surface { Widget, Window };
    explicit SceneView(QWidget* parent = nullptr, Surface surface = Surface::Window);
    ~SceneView() override;

    // Not owned; must outlive the view or be replaced first. Null draws only the background.
    void SetScene(Scene* scene);
    Scene* GetScene() const { return scene_; }

    // Window rows above this view (a panel strip): the 3D picture is the lower part of the
    // picture a full-window view would show, and screen-projected objects keep their window
    // coordinates (view y = window y - offset).
    void SetWindowOffset(int pixels);
    int WindowOffset() const { return windowOffset_; }

    void SetBackground(quint32 argb);
    quint32 Background() const { return background_; }

    ViewGeometry Geometry() const;
    QPointF ProjectToWindow(const QVector3D& world, bool* inFront = nullptr) const;

    // Draws a new frame even when the scene did not change.
    void Redraw() { RequestFrame(); }
    // Renders the current scene and returns the frame (the view's area, device pixels), also
    // when the view is not (yet) on screen.
    QImage GrabFrame();
    // Renders the current scene offscreen at `devicePixelRatio` pixels a logical pixel,
    // whichever surface the view uses: pictures of a fixed size on any screen.
    QImage RenderOffscreen(qreal devicePixelRatio);
    // Frames drawn so far, and the GL renderer's name once the context exists.
    int FrameCount() const;
    QString RendererName() const;

  signals:
    void FrameSwapped();

  private:
    friend class SceneSurface;
    friend class SceneWindow;
    void RequestFrame();
    QSize SurfaceSize() const;

    Scene* scene_ = nullptr;
    int windowOffset_ = 0;
    quint32 background_ = 0xFF000000;
    // One of the two draws: a GL widget, or a GL window in a container widget.
    SceneSurface* surface_ = nullptr; // owned by Qt (child widget)
    SceneWindow* window_ = nullptr;   // owned by its container
    QWidget* container_ = nullptr;
    std::unique_ptr<OffscreenFrame> offscreen_; // grabs of the window surface
};

} // namespace tk

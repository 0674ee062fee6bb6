// SceneView.h - the widget that draws a Scene with OpenGL.
//
// It reads the scene model when it paints and never calls back into the program. It
// repaints by itself when the scene reports a change (Scene::SetChangeListener); Redraw()
// forces a frame. A frame is drawn as soon as the event loop has finished what it is doing,
// not behind the window system's update timer: all the changes made until then (a whole
// animation step, every label turned with the rig) come out in that one frame. Objects of every
// kind are drawn with one instanced draw per kind and pass, and per-kind buffers are rebuilt only
// when that kind's revision moved.
//
// The mouse, the wheel and the keys on the picture come out as signals, the same from both
// surfaces, so that the program decides what a drag or a key does; the view itself moves
// nothing.
#pragma once

#include "ObjectId.h"
#include "SceneRenderer.h"
#include "ViewGeometry.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWindow;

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
    // Window rows below this view (a strip laid over the picture's bottom): the picture stays
    // the one the taller view would show, cut off at the bottom.
    void SetRowsBelow(int pixels);
    int RowsBelow() const { return rowsBelow_; }

    // A ring around the object as it is drawn (its bounding sphere), over the 3D picture and
    // under the screen layer, until cleared (a null id) or the object is released or hidden.
    void SetHighlight(ObjectId object, quint32 argb = 0xFFFFFFFF);
    ObjectId Highlight() const { return highlight_; }

    // The pointer's shape over the picture (what a drag there would do).
    void SetPointerShape(Qt::CursorShape shape);
    Qt::CursorShape PointerShape() const;
    // Where input arrives: the native GL window (Window surface) or the GL widget (Widget
    // surface); the other is null. For tests that send synthetic events.
    QWindow* InputWindow() const;
    QWidget* InputWidget() const;
    // Whether keys go to the view now.
    bool HasKeyboard() const;

    void SetBackground(quint32 argb);
    quint32 Background() const { return background_; }

    // Off by default. On: where texts of the 3D layer overlap on screen, only the one nearer
    // the camera is drawn.
    void SetDeclutterTexts(bool on);
    bool DeclutterTexts() const { return declutterTexts_; }
    // Small 3D texts as one quad of their image (see ViewGeometry::LabelImages).
    void SetLabelImages(bool on);
    bool LabelImages() const { return labelImages_; }
    // On by default: on a software rasteriser, glyphs that the solids hide wholly are not
    // drawn (the same picture; see ViewGeometry::CullCovered). Off only to measure what that
    // saves.
    void SetCullCovered(bool on);
    bool CullCovered() const { return cullCovered_; }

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
    // Input on the picture, positions in this view's coordinates. MouseInput carries
    // presses, releases, double clicks and moves (also without a button held). Key events
    // arrive ignored: a receiver accepts those it handles and the rest go on to the widgets
    // around the view as if the view were an ordinary widget (Tab moves the focus on).
    void MouseInput(QMouseEvent* event);
    void WheelInput(QWheelEvent* event);
    void KeyInput(QKeyEvent* event);
    void PointerLeft();

  private:
    friend class SceneSurface;
    friend class SceneWindow;
    void RequestFrame();
    void DrawRequestedFrame();
    QSize SurfaceSize() const;
    std::vector<ScreenRing> Rings(const ViewGeometry& geometry) const;
    // Called by the surfaces; true when the event was used, false for a key no receiver took
    // (the surface then lets it go on).
    bool ForwardInput(QEvent* event);

    Scene* scene_ = nullptr;
    int windowOffset_ = 0;
    int rowsBelow_ = 0;
    ObjectId highlight_;
    quint32 highlightColor_ = 0xFFFFFFFF;
    quint32 background_ = 0xFF000000;
    bool frameRequested_ = false;
    bool declutterTexts_ = false;
    bool labelImages_ = false;
    bool cullCovered_ = true;
    // One of the two draws: a GL widget, or a GL window in a container widget.
    SceneSurface* surface_ = nullptr; // owned by Qt (child widget)
    SceneWindow* window_ = nullptr;   // owned by its container
    QWidget* container_ = nullptr;
    std::unique_ptr<OffscreenFrame> offscreen_; // grabs of the window surface
};

} // namespace tk

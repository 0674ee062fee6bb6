// SceneWindow.h - the OpenGL window inside a SceneView (internal to the toolkit).
//
// Draws straight into its own native window, so a frame costs no extra composition pass
// through the widget's backing store. Being a window of its own, it is also where the
// mouse and the keys arrive over the picture; it hands them to its SceneView.
#pragma once

#include <QOpenGLWindow>

#include <memory>

namespace tk {

class SceneRenderer;
class SceneView;

class SceneWindow : public QOpenGLWindow {
    Q_OBJECT

  public:
    explicit SceneWindow(SceneView* owner);
    ~SceneWindow() override;

    // Draws a frame now when the window is on screen, otherwise as soon as it is.
    void DrawNow();
    int FrameCount() const { return frames_; }
    const QString& RendererName() const { return rendererName_; }

  protected:
    void initializeGL() override;
    void paintGL() override;
    bool event(QEvent* event) override;

  private:
    void ReleaseRenderer();

    SceneView* owner_;
    std::unique_ptr<SceneRenderer> renderer_;
    bool failed_ = false;
    int frames_ = 0;
    QString rendererName_;
};

} // namespace tk

// SceneSurface.h - the OpenGL widget inside a SceneView (internal to the toolkit).
#pragma once

#include <QOpenGLWidget>

#include <memory>

namespace tk {

class SceneRenderer;
class SceneView;

class SceneSurface : public QOpenGLWidget {
    Q_OBJECT

  public:
    explicit SceneSurface(SceneView* owner);
    ~SceneSurface() override;

    // Draws a frame now when the widget is visible (a hidden one draws when shown).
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

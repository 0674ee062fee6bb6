// RenderHarness.h - a small window with a SceneView and the camera rig, for pixel tests.
#pragma once

#include "Scene.h"
#include "SceneView.h"

#include <QImage>
#include <QWidget>

#include <algorithm>

namespace tk::testing {

struct RenderHarness {
    Scene scene;
    QWidget window;
    SceneView* view;
    Object rig = scene.Create(ObjectKind::Dummy, "Dummy1");
    Object camera = scene.Create(ObjectKind::Camera, "Camera1", rig.Id());

    // A window of `size` whose top `offset` rows are a strip above the view.
    explicit RenderHarness(QSize size = QSize(240, 200), int offset = 0,
                           SceneView::Surface surface = SceneView::Surface::Window) {
        window.resize(size);
        view = new SceneView(&window, surface);
        view->setGeometry(0, offset, size.width(), size.height() - offset);
        view->SetWindowOffset(offset);
        view->SetScene(&scene);
        rig.SetPosition(Point3F(0, 0, 15));
        camera.SetPosition(Point3F(0, 0, -70));
        camera.SetTarget(rig.Id());
        scene.SetActiveCamera(camera.Id());
        LookFrom(270, 0, 0);
        window.show();
    }
    void LookFrom(float x, float y, float z) { rig.SetRotationAngle(Point3F(x, y, z)); }
    void LookDownFrom(float height) { // straight down at the grid from `height`
        rig.SetPosition(Point3F(0, 0, 0));
        camera.SetPositionZ(-height);
        LookFrom(180, 0, 0);
    }

    Material* Lit(const char* name, quint32 argb) {
        Material* m = scene.CreateMaterial(name);
        m->SetDiffuse(argb);
        m->SetAmbient(argb);
        m->SetSpecular(argb);
        return m;
    }

    QImage Frame() { return view->GrabFrame().convertToFormat(QImage::Format_RGB32); }
    // View pixel (the frame's coordinates) where a world point lands.
    QPoint At(QVector3D world) const {
        const QPointF p = view->ProjectToWindow(world);
        return QPoint(int(p.x()), int(p.y()) - view->WindowOffset());
    }
};

// Brightest channel value in a square of `radius` around `p` (lines may land a pixel off).
inline int Brightest(const QImage& image, QPoint p, int radius = 1) {
    int best = 0;
    for (int y = p.y() - radius; y <= p.y() + radius; ++y)
        for (int x = p.x() - radius; x <= p.x() + radius; ++x)
            if (image.valid(x, y)) {
                const QRgb c = image.pixel(x, y);
                best = std::max({best, qRed(c), qGreen(c), qBlue(c)});
            }
    return best;
}

} // namespace tk::testing

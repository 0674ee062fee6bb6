// ViewGeometry.h - how the scene maps to the view: camera, perspective and screen layer.
//
// Pure math on the scene model, shared by the renderer and by code that needs to know where
// a point lands in the window (tests, hit checks) without any GL.
#pragma once

#include <QMatrix4x4>
#include <QPointF>
#include <QSize>
#include <QVector3D>

namespace tk {

class Scene;

struct ViewGeometry {
    static constexpr float NearPlane = 0.25f;
    static constexpr float FarPlane = 1000.0f;

    // 3D pass: world -> GL eye space (looking along -z) -> clip space of the view area.
    QMatrix4x4 View;
    QMatrix4x4 Projection;
    // Screen pass: window pixels (x right, y down, z into the screen) -> clip space.
    QMatrix4x4 ScreenView;
    QMatrix4x4 ScreenProjection;
    QVector3D CameraPosition;
    // Size of one pixel, in scene units, at eye distance 1.
    float PixelSizeAtUnitDistance = 0.0f;
    QSize ViewSize;       // the GL view, logical pixels
    int WindowOffset = 0; // window rows above the view
    int RowsBelow = 0;    // window rows below the view that the picture runs on under
    // Where texts of the 3D layer overlap on screen, only the nearer one is drawn.
    bool DeclutterTexts = false;
    // Small 3D texts drawn as one quad of their whole image from a label atlas instead of a
    // quad per glyph: a cheaper frame, but the image is filtered once at a quarter of the glyph
    // atlas's size, so label edges differ from the glyph drawing by a few levels here and
    // there. Off unless asked for.
    bool LabelImages = false;
    // On a software rasteriser, glyphs of 3D texts that the solids hide wholly are not drawn
    // (SolidDepths): the same picture, for less work. Off only to measure what that saves.
    bool CullCovered = true;

    // Window pixel (y from the top of the window, view rows start at WindowOffset) where a
    // world point lands; `inFront` tells whether it is in front of the camera.
    QPointF ProjectToWindow(const QVector3D& world, bool* inFront = nullptr) const;
};

// The camera is the scene's active camera, else its first camera in creation order, else a
// camera at the origin looking along +z. A camera looks along its local +z with local -y up
// and local +x to the right; with a live Target it turns to look at the target, keeping its
// own up direction as far as possible. `windowOffset` rows of a full window
// (viewSize.height() + windowOffset + rowsBelow high) are covered above the view and
// `rowsBelow` under it, so the view shows exactly its band of what a full-window view would
// show: an off-centre frustum. A strip laid over the bottom of the view thus cuts the
// picture off without moving or scaling it.
ViewGeometry ComputeViewGeometry(const Scene& scene, QSize viewSize, int windowOffset,
                                 int rowsBelow = 0);

} // namespace tk

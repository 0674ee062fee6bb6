/*
 * Creates the renderer and paints frames for a GL surface without letting an exception leave these
 * calls. MakeRenderer and PaintFrame both catch std::exception and hand its message to ReportOnce.
 * ReportOnce uses a flag the caller owns, so only the first failure reaches ReportError, and only
 * once the event loop runs again. A frame with no renderer, or one that throws, is cleared to the
 * background instead.
 */
#include "SurfacePainting.h"

#include "ErrorGuard.h"
#include "Scene.h"
#include "SceneRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTimer>

namespace tk {

namespace {

void ReportOnce(const char* what, bool& reported) {
    if (reported)
        return;
    reported = true;
    const QString message = QString::fromUtf8(what);
    // Posted through a zero-delay timer so the report runs after the paint call has returned; the
    // message is copied because `what` points into the exception.
    QTimer::singleShot(0, [message] { ReportError(message); });
}

void ClearTo(quint32 argb) {
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    // The top byte of argb is ignored and alpha is forced to 1: 0xFF336699 clears to (0.2, 0.4,
    // 0.6, 1).
    gl->glClearColor(float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f,
                     float(argb & 0xFF) / 255.0f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

std::unique_ptr<SceneRenderer> MakeRenderer(bool& reported) {
    auto renderer = std::make_unique<SceneRenderer>();
    try {
        renderer->Initialize();
        return renderer;
    } catch (const std::exception& error) {
        ReportOnce(error.what(), reported);
    }
    return nullptr;
}

void PaintFrame(SceneRenderer* renderer, Scene* scene, const ViewGeometry& view, QSize pixels,
                quint32 background, std::span<const ScreenRing> rings, bool& reported) {
    bool drawn = false;
    if (renderer) {
        try {
            renderer->Render(scene, view, pixels, background, rings);
            drawn = true;
        } catch (const std::exception& error) {
            ReportOnce(error.what(), reported);
        }
    }
    if (!drawn)
        ClearTo(background);
    // Acknowledged whether or not the render succeeded.
    if (scene)
        scene->AcknowledgeChanges();
}

} // namespace tk

// SurfacePainting.h - what the two GL surfaces of a SceneView share (internal).
//
// Both make a renderer when their context appears and draw a frame on request. Nothing may
// throw into Qt's paint machinery: a failure leaves the background on screen and is shown
// once, through the error reporter, when the event loop is free.
#pragma once

#include "SceneRenderer.h"
#include "ViewGeometry.h"

#include <memory>

namespace tk {

class Scene;

// Null when the renderer cannot be set up (reported once: `reported` remembers it).
std::unique_ptr<SceneRenderer> MakeRenderer(bool& reported);

// Draws the scene (or only the background without a renderer or scene) into the bound
// framebuffer and marks the scene's changes as drawn.
void PaintFrame(SceneRenderer* renderer, Scene* scene, const ViewGeometry& view, QSize pixels,
                quint32 background, std::span<const ScreenRing> rings, bool& reported);

} // namespace tk

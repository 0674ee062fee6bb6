// GalaxyPicking.h - which galaxy a pixel of the 3D view shows.
//
// A ray through the pixel, in the projection the renderer draws with, tested against every
// galaxy sphere as drawn; the nearest sphere hit wins. Runs on the scene model alone.
#pragma once

#include "SceneBuilder.h"

#include <ViewGeometry.h>

#include <QPointF>

namespace orvanta {

// The index of the galaxy whose sphere is nearest the eye under window pixel `window`
// (window coordinates, as ViewGeometry::ProjectToWindow gives them), or -1 for none.
// Hidden spheres are not picked.
int PickGalaxy(const BuiltScene& built, const tk::ViewGeometry& view, QPointF window);

} // namespace orvanta

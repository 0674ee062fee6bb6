/*
 * Picks the galaxy under a window point by casting one ray through it. It keeps the visible sphere
 * whose bounds the ray hits nearest.
 */
#include "GalaxyPicking.h"

#include <Picking.h>
#include <Scene.h>
#include <SceneTransforms.h>

namespace orvanta {

int PickGalaxy(const BuiltScene& built, const tk::ViewGeometry& view, QPointF window) {
    const tk::ViewRay ray = tk::RayThroughWindow(view, window);
    int nearest = -1;
    float nearestDistance = 0;
    for (int i = 0; i < built.GalaxyCount; ++i) {
        const tk::Object& sphere = built.GalaxySpheres[i];
        const tk::Scene& scene = *sphere.Owner();
        // Hidden spheres are skipped, so a click cannot pick what is not drawn.
        if (!tk::EffectivelyVisible(scene, sphere.Data()))
            continue;
        const std::optional<float> distance =
            tk::HitDistance(ray, tk::BoundsOf(scene, sphere.Id()));
        // Strictly less: at equal distances the lower index wins.
        if (distance && (nearest < 0 || *distance < nearestDistance)) {
            nearest = i;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

} // namespace orvanta

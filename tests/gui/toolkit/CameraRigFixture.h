// CameraRigFixture.h - the viewer's rig in a bare scene: the camera 70 units behind a dummy
// that stands 15 above the origin, aimed at it, the dummy turned as given.
#pragma once

#include "Scene.h"

namespace tk::fixture {

struct Rig {
    Scene scene;
    Object dummy = scene.Create(ObjectKind::Dummy);
    Object camera = scene.Create(ObjectKind::Camera, dummy.Id());
    explicit Rig(Point3F turn = Point3F(270, 0, 0)) {
        dummy.SetPosition(Point3F(0, 0, 15));
        dummy.SetRotationAngle(turn);
        camera.SetPosition(Point3F(0, 0, -70));
        camera.SetTarget(dummy.Id());
        scene.SetActiveCamera(camera.Id());
    }
};

} // namespace tk::fixture

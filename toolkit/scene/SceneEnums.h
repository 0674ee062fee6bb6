// SceneEnums.h - the small enumerations of the scene model and their printable names.
#pragma once

#include <QString>
#include <QtGlobal>

namespace tk {

enum class ObjectKind : quint8 {
    Dummy,
    Camera,
    Light,
    Grid3D,
    Plane,
    Sphere,
    Cylinder,
    Cone,
    Text3D
};
inline constexpr int ObjectKindCount = 9;

// Camera: the object stands in the 3D world. Screen: it is placed and sized in window pixels
// (X from the left edge, Y from the top edge, both to its centre) and drawn over the 3D view.
enum class Projection : quint8 { Camera, Screen };

enum class LightKind : quint8 { Directional, Point, Spot };

// Stretch: the text fills exactly Width x Height. Fit: it is scaled, keeping its aspect, to
// the largest size that fits inside Width x Height, and centred there.
enum class WrapMode : quint8 { Stretch, Fit };

QString KindName(ObjectKind kind);
QString ProjectionName(Projection projection);
QString LightKindName(LightKind kind);
QString WrapModeName(WrapMode mode);

} // namespace tk

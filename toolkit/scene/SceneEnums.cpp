/*
 * Gives each scene enumeration value a fixed printable name, for display or logging, with one
 * function per enumeration.
 */
#include "SceneEnums.h"

namespace tk {

QString KindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Dummy:
        return QStringLiteral("Dummy");
    case ObjectKind::Camera:
        return QStringLiteral("Camera");
    case ObjectKind::Light:
        return QStringLiteral("Light");
    case ObjectKind::Grid3D:
        return QStringLiteral("Grid3D");
    case ObjectKind::Plane:
        return QStringLiteral("Plane");
    case ObjectKind::Sphere:
        return QStringLiteral("Sphere");
    case ObjectKind::Cylinder:
        return QStringLiteral("Cylinder");
    case ObjectKind::Cone:
        return QStringLiteral("Cone");
    case ObjectKind::Text3D:
        return QStringLiteral("Text3D");
    }
    // Reached only by a value outside the listed enumerators, such as one cast from a raw quint8.
    return QStringLiteral("Unknown");
}

QString ProjectionName(Projection projection) {
    // Any value other than Screen, including an out-of-range one, prints as "Camera".
    return projection == Projection::Screen ? QStringLiteral("Screen") : QStringLiteral("Camera");
}

QString LightKindName(LightKind kind) {
    switch (kind) {
    case LightKind::Directional:
        return QStringLiteral("Directional");
    case LightKind::Point:
        return QStringLiteral("Point");
    case LightKind::Spot:
        return QStringLiteral("Spot");
    }
    return QStringLiteral("Unknown");
}

QString WrapModeName(WrapMode mode) {
    // Any value other than Fit prints as "Stretch", so this has no "Unknown" case.
    return mode == WrapMode::Fit ? QStringLiteral("Fit") : QStringLiteral("Stretch");
}

} // namespace tk

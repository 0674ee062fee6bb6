// ObjectData.h - everything the scene model stores about one object, as plain data.
//
// The renderer draws from these records and the scene dump prints them; neither needs a
// display. All numbers are single precision and read back exactly as they were stored.
#pragma once

#include "ObjectId.h"
#include "Point3F.h"
#include "SceneEnums.h"

#include <QString>

namespace tk {

class Material;

struct TextData {
    QString Text;
    QString FontFamily = QStringLiteral("Default"); // "Default": the application's font
    float FontSize = 12.0f;
    bool Bold = false;
    bool WordWrap = true;
    WrapMode Wrap = WrapMode::Stretch;
};

struct LightData {
    LightKind Kind = LightKind::Directional;
    quint32 Color = 0xFFFFFFFF; // ARGB
    float SpotCutOff = 180.0f;  // degrees
    float SpotExponent = 0.0f;
};

struct CameraData {
    float AngleOfView = 45.0f; // vertical, degrees
    ObjectId Target;           // when live, the camera turns to look at this object
};

struct GridData {
    float Frequency = 1.0f;         // distance between two lines
    float Marks = 4.0f;             // kept as data; lines are drawn every Frequency
    quint32 LineColor = 0x50505050; // ARGB
};

struct ObjectData {
    QString Name;
    ObjectKind Kind = ObjectKind::Dummy;
    tk::Projection Projection = tk::Projection::Camera;
    bool Visible = true;
    Point3F Position;
    Point3F RotationAngle; // degrees about X, Y, Z
    Point3F Scale{1.0, 1.0, 1.0};
    float Width = 1.0f;
    float Height = 1.0f;
    float Depth = 1.0f;
    ObjectId Parent; // null: the scene root (the window)
    Material* MaterialSource = nullptr;

    TextData Text;     // Text3D only
    LightData Light;   // Light only
    CameraData Camera; // Camera only
    GridData Grid;     // Grid3D only
};

} // namespace tk

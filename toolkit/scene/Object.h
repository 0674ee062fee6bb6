// Object.h - a light handle through which one scene object is read and changed.
#pragma once

#include "ObjectData.h"

namespace tk {

class Scene;
class Material;

// Copyable, 16 bytes, does not own the object. Every setter stores the value in single
// precision and, when the value differs from the stored one, records the change in the
// scene's revision counters so the renderer rebuilds only what changed. Reading or writing
// through a handle whose object was released throws StaleObjectError. Setting a property
// that belongs to another kind (SetText on a sphere) throws std::logic_error.
class Object {
  public:
    Object() = default;
    Object(Scene* scene, ObjectId id) : scene_(scene), id_(id) {}

    ObjectId Id() const { return id_; }
    Scene* Owner() const { return scene_; }
    bool IsAlive() const;
    bool IsNull() const { return scene_ == nullptr || id_.IsNull(); }
    const ObjectData& Data() const;

    ObjectKind Kind() const { return Data().Kind; }
    const QString& Name() const { return Data().Name; }
    void SetName(const QString& name);

    Point3F Position() const { return Data().Position; }
    void SetPosition(Point3F position);
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetPositionZ(float z);

    Point3F RotationAngle() const { return Data().RotationAngle; }
    void SetRotationAngle(Point3F degrees);
    void SetRotationAngleX(float degrees);
    void SetRotationAngleY(float degrees);
    void SetRotationAngleZ(float degrees);

    Point3F Scale() const { return Data().Scale; }
    void SetScale(Point3F scale);
    void SetScale(float uniform) { SetScale(Point3F(uniform, uniform, uniform)); }

    float Width() const { return Data().Width; }
    float Height() const { return Data().Height; }
    float Depth() const { return Data().Depth; }
    void SetWidth(float width);
    void SetHeight(float height);
    void SetDepth(float depth);
    void SetSize(float width, float height, float depth);

    bool Visible() const { return Data().Visible; }
    void SetVisible(bool visible);

    tk::Projection Projection() const { return Data().Projection; }
    void SetProjection(tk::Projection projection);

    Material* MaterialSource() const { return Data().MaterialSource; }
    void SetMaterialSource(Material* material);

    // Null: the scene root. Throws std::invalid_argument for a parent that is not live or
    // that would make the object its own ancestor.
    ObjectId Parent() const { return Data().Parent; }
    void SetParent(ObjectId parent);

    // Text3D
    const QString& Text() const { return Data().Text.Text; }
    void SetText(const QString& text);
    const QString& FontFamily() const { return Data().Text.FontFamily; }
    void SetFontFamily(const QString& family);
    float FontSize() const { return Data().Text.FontSize; }
    void SetFontSize(float size);
    bool Bold() const { return Data().Text.Bold; }
    void SetBold(bool bold);
    bool WordWrap() const { return Data().Text.WordWrap; }
    void SetWordWrap(bool wrap);
    tk::WrapMode WrapMode() const { return Data().Text.Wrap; }
    void SetWrapMode(tk::WrapMode mode);

    // Light
    tk::LightKind LightKind() const { return Data().Light.Kind; }
    void SetLightKind(tk::LightKind kind);
    quint32 Color() const { return Data().Light.Color; }
    void SetColor(quint32 argb);
    float SpotCutOff() const { return Data().Light.SpotCutOff; }
    void SetSpotCutOff(float degrees);
    float SpotExponent() const { return Data().Light.SpotExponent; }
    void SetSpotExponent(float exponent);

    // Camera
    float AngleOfView() const { return Data().Camera.AngleOfView; }
    void SetAngleOfView(float degrees);
    ObjectId Target() const { return Data().Camera.Target; }
    void SetTarget(ObjectId target);

    // Grid3D
    float Frequency() const { return Data().Grid.Frequency; }
    void SetFrequency(float spacing);
    float Marks() const { return Data().Grid.Marks; }
    void SetMarks(float marks);
    quint32 LineColor() const { return Data().Grid.LineColor; }
    void SetLineColor(quint32 argb);

    friend bool operator==(const Object& a, const Object& b) {
        return a.scene_ == b.scene_ && a.id_ == b.id_;
    }

  private:
    enum class Scope { None, Transform, Layout };
    template <typename T, typename Field> void Assign(Field field, const T& value, Scope scope);
    template <typename T, typename Field>
    void AssignOf(ObjectKind kind, Field field, const T& value, Scope scope);
    Scope SizeScope() const;

    Scene* scene_ = nullptr;
    ObjectId id_;
};

} // namespace tk

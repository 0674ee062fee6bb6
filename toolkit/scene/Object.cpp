/*
 * Implements the handle's setters. Each setter passes a lambda that picks one field of the scene's
 * mutable record to Assign. Assign throws StaleObjectError when the handle has no scene, and
 * returns early when the value already matches. Otherwise it writes the value in place and reports
 * it through Scene::Touched, with true for Layout scope and false for Transform scope. AssignOf
 * checks the object's kind first, so a property of the wrong kind is never written.
 */
#include "Object.h"

#include "Scene.h"
#include "StaleObjectError.h"

#include <bit>
#include <stdexcept>

namespace tk {

namespace {

// Compares bit patterns for floats, so that -0 replaces 0 and a NaN is stored once: what is
// read back must be exactly what was stored.
bool Same(float a, float b) {
    return std::bit_cast<quint32>(a) == std::bit_cast<quint32>(b);
}
// Compared component by component, so a change to a single axis counts as a change of the whole
// point.
bool Same(const Point3F& a, const Point3F& b) {
    return Same(a.X, b.X) && Same(a.Y, b.Y) && Same(a.Z, b.Z);
}
// Fallback for every other stored type: QString, bool, enums, quint32, Material* and ObjectId. The
// float and Point3F overloads above are non-templates, so they win on an exact match.
template <typename T> bool Same(const T& a, const T& b) {
    return a == b;
}

} // namespace

// A handle with no scene answers false here without asking any scene, whereas Data throws.
bool Object::IsAlive() const {
    return scene_ != nullptr && scene_->IsAlive(id_);
}

// Only a missing scene is rejected here; checking the id itself is left to the scene's Data.
const ObjectData& Object::Data() const {
    if (scene_ == nullptr)
        throw StaleObjectError();
    return scene_->Data(id_);
}

// Stores `value` into the field that `field` selects and records the change, unless the
// value is already there: an unchanged value must not cost the renderer a rebuild.
template <typename T, typename Field>
void Object::Assign(Field field, const T& value, Scope scope) {
    if (scene_ == nullptr)
        throw StaleObjectError();
    // The lambda returns a reference into the scene's own record, so the assignment below changes
    // the object directly.
    T& stored = field(scene_->Mutable(id_));
    if (Same(stored, value))
        return;
    stored = value;
    // Scope::None, as SetName uses, stores the value but reports nothing, so no rebuild follows a
    // rename.
    if (scope != Scope::None)
        scene_->Touched(id_, scope == Scope::Layout);
}

template <typename T, typename Field>
void Object::AssignOf(ObjectKind kind, Field field, const T& value, Scope scope) {
    // Kind() reads through Data, so a stale handle throws StaleObjectError before this kind check
    // is reached.
    if (Kind() != kind)
        throw std::logic_error(QStringLiteral("A %1 property was set on a %2.")
                                   .arg(KindName(kind), KindName(Kind()))
                                   .toStdString());
    Assign<T>(field, value, scope);
}

void Object::SetName(const QString& name) {
    Assign<QString>([](ObjectData& d) -> QString& { return d.Name; }, name, Scope::None);
}

void Object::SetPosition(Point3F position) {
    Assign<Point3F>([](ObjectData& d) -> Point3F& { return d.Position; }, position,
                    Scope::Transform);
}
void Object::SetPositionX(float x) {
    // Each single-axis setter rebuilds the whole point from the current values and goes through
    // SetPosition, so the same bitwise comparison decides whether anything is reported.
    SetPosition(Point3F(x, Position().Y, Position().Z));
}
void Object::SetPositionY(float y) {
    SetPosition(Point3F(Position().X, y, Position().Z));
}
void Object::SetPositionZ(float z) {
    SetPosition(Point3F(Position().X, Position().Y, z));
}

void Object::SetRotationAngle(Point3F degrees) {
    Assign<Point3F>([](ObjectData& d) -> Point3F& { return d.RotationAngle; }, degrees,
                    Scope::Transform);
}
void Object::SetRotationAngleX(float degrees) {
    const Point3F r = RotationAngle();
    SetRotationAngle(Point3F(degrees, r.Y, r.Z));
}
void Object::SetRotationAngleY(float degrees) {
    const Point3F r = RotationAngle();
    SetRotationAngle(Point3F(r.X, degrees, r.Z));
}
void Object::SetRotationAngleZ(float degrees) {
    const Point3F r = RotationAngle();
    SetRotationAngle(Point3F(r.X, r.Y, degrees));
}

void Object::SetScale(Point3F scale) {
    Assign<Point3F>([](ObjectData& d) -> Point3F& { return d.Scale; }, scale, Scope::Transform);
}

// A wrapped text breaks its lines at its width, so its width shapes its content.
Object::Scope Object::SizeScope() const {
    const ObjectData& d = Data();
    // For example, a Text3D with WordWrap on reports a width change as Layout. Height and depth
    // take no part in line breaking, so they always report Transform.
    return d.Kind == ObjectKind::Text3D && d.Text.WordWrap ? Scope::Layout : Scope::Transform;
}

void Object::SetWidth(float width) {
    Assign<float>([](ObjectData& d) -> float& { return d.Width; }, width, SizeScope());
}
void Object::SetHeight(float height) {
    Assign<float>([](ObjectData& d) -> float& { return d.Height; }, height, Scope::Transform);
}
void Object::SetDepth(float depth) {
    Assign<float>([](ObjectData& d) -> float& { return d.Depth; }, depth, Scope::Transform);
}
void Object::SetSize(float width, float height, float depth) {
    // The three sizes are compared and reported independently; a call that changes only the depth
    // reports only once.
    SetWidth(width);
    SetHeight(height);
    SetDepth(depth);
}

void Object::SetVisible(bool visible) {
    Assign<bool>([](ObjectData& d) -> bool& { return d.Visible; }, visible, Scope::Layout);
}

void Object::SetProjection(tk::Projection projection) {
    // Projection() reads through Data, so a stale handle throws here before scene_ is dereferenced
    // below.
    if (Projection() == projection)
        return;
    // Leaving the screen layer changes its order just as entering it does.
    if (Projection() == tk::Projection::Screen)
        scene_->Touched(id_, true);
    // Entering the screen layer is reported by this Assign with Layout scope. Leaving it, for
    // example Screen to Camera, reaches Touched twice: once above and once here.
    Assign<tk::Projection>([](ObjectData& d) -> tk::Projection& { return d.Projection; },
                           projection, Scope::Layout);
}

void Object::SetMaterialSource(Material* material) {
    Assign<Material*>([](ObjectData& d) -> Material*& { return d.MaterialSource; }, material,
                      Scope::Transform);
}

void Object::SetParent(ObjectId parent) {
    if (scene_ == nullptr)
        throw StaleObjectError();
    scene_->Mutable(id_); // stale check first
    scene_->ReParent(id_, parent);
}

// All Text3D properties report Layout scope, since each of them can change how the text is laid
// out.
void Object::SetText(const QString& text) {
    AssignOf<QString>(
        ObjectKind::Text3D, [](ObjectData& d) -> QString& { return d.Text.Text; }, text,
        Scope::Layout);
}
void Object::SetFontFamily(const QString& family) {
    AssignOf<QString>(
        ObjectKind::Text3D, [](ObjectData& d) -> QString& { return d.Text.FontFamily; }, family,
        Scope::Layout);
}
void Object::SetFontSize(float size) {
    AssignOf<float>(
        ObjectKind::Text3D, [](ObjectData& d) -> float& { return d.Text.FontSize; }, size,
        Scope::Layout);
}
void Object::SetBold(bool bold) {
    AssignOf<bool>(
        ObjectKind::Text3D, [](ObjectData& d) -> bool& { return d.Text.Bold; }, bold,
        Scope::Layout);
}
void Object::SetWordWrap(bool wrap) {
    AssignOf<bool>(
        ObjectKind::Text3D, [](ObjectData& d) -> bool& { return d.Text.WordWrap; }, wrap,
        Scope::Layout);
}
void Object::SetWrapMode(tk::WrapMode mode) {
    AssignOf<tk::WrapMode>(
        ObjectKind::Text3D, [](ObjectData& d) -> tk::WrapMode& { return d.Text.Wrap; }, mode,
        Scope::Layout);
}

// Light, camera and grid properties all report Transform scope, that is Touched(id, false).
void Object::SetLightKind(tk::LightKind kind) {
    AssignOf<tk::LightKind>(
        ObjectKind::Light, [](ObjectData& d) -> tk::LightKind& { return d.Light.Kind; }, kind,
        Scope::Transform);
}
void Object::SetColor(quint32 argb) {
    AssignOf<quint32>(
        ObjectKind::Light, [](ObjectData& d) -> quint32& { return d.Light.Color; }, argb,
        Scope::Transform);
}
void Object::SetSpotCutOff(float degrees) {
    AssignOf<float>(
        ObjectKind::Light, [](ObjectData& d) -> float& { return d.Light.SpotCutOff; }, degrees,
        Scope::Transform);
}
void Object::SetSpotExponent(float exponent) {
    AssignOf<float>(
        ObjectKind::Light, [](ObjectData& d) -> float& { return d.Light.SpotExponent; }, exponent,
        Scope::Transform);
}

void Object::SetAngleOfView(float degrees) {
    AssignOf<float>(
        ObjectKind::Camera, [](ObjectData& d) -> float& { return d.Camera.AngleOfView; }, degrees,
        Scope::Transform);
}
void Object::SetTarget(ObjectId target) {
    // The target id is compared with == and stored as given; this setter does not check whether it
    // is live.
    AssignOf<ObjectId>(
        ObjectKind::Camera, [](ObjectData& d) -> ObjectId& { return d.Camera.Target; }, target,
        Scope::Transform);
}

void Object::SetFrequency(float spacing) {
    AssignOf<float>(
        ObjectKind::Grid3D, [](ObjectData& d) -> float& { return d.Grid.Frequency; }, spacing,
        Scope::Transform);
}
void Object::SetMarks(float marks) {
    AssignOf<float>(
        ObjectKind::Grid3D, [](ObjectData& d) -> float& { return d.Grid.Marks; }, marks,
        Scope::Transform);
}
void Object::SetLineColor(quint32 argb) {
    AssignOf<quint32>(
        ObjectKind::Grid3D, [](ObjectData& d) -> quint32& { return d.Grid.LineColor; }, argb,
        Scope::Transform);
}

} // namespace tk

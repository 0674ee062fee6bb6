// Material.h - a lit material: colours, shininess and an optional texture.
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace tk {

// Colours are ARGB. Materials are created and owned by a Scene and live as long as it; the
// scene hands out stable pointers. Every change bumps the scene's material revision so that
// the renderer re-reads the material table only when something changed.
class Material {
  public:
    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    quint32 Diffuse() const { return diffuse_; }
    quint32 Ambient() const { return ambient_; }
    quint32 Specular() const { return specular_; }
    quint32 Emissive() const { return emissive_; }
    float Shininess() const { return shininess_; }
    void SetDiffuse(quint32 argb) { Change(diffuse_, argb); }
    void SetAmbient(quint32 argb) { Change(ambient_, argb); }
    void SetSpecular(quint32 argb) { Change(specular_, argb); }
    void SetEmissive(quint32 argb) { Change(emissive_, argb); }
    void SetShininess(float shininess) { Change(shininess_, shininess); }

    // The material keeps its own copy of the picture, converted to RGBA; the caller may
    // change or drop its image afterwards. A null image removes the texture.
    bool HasTexture() const { return !texture_.isNull(); }
    const QImage& Texture() const { return texture_; }
    void SetTexture(const QImage& image);
    void ClearTexture() { SetTexture(QImage()); }
    // Counts texture changes, so that a renderer uploads each picture once.
    quint64 TextureRevision() const { return textureRevision_; }

    // Position in the owning scene's material table; the renderer indexes by it.
    int Index() const { return index_; }

    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

  private:
    friend class Scene;
    Material(int index, const QString& name, std::function<void()> onChange);

    template <typename T> void Change(T& field, T value) {
        if (field == value)
            return;
        field = value;
        onChange_();
    }

    int index_;
    QString name_;
    std::function<void()> onChange_;
    quint32 diffuse_ = 0xFFFFFFFF;
    quint32 ambient_ = 0xFF202020;
    quint32 specular_ = 0xFF606060;
    quint32 emissive_ = 0x00000000;
    float shininess_ = 30.0f;
    QImage texture_;
    quint64 textureRevision_ = 0;
};

// A re-pointable reference to a material, such as a window's "current material". It does
// not own its target; objects given `Get()` keep that material even after a re-point.
class MaterialRef {
  public:
    MaterialRef() = default;
    explicit MaterialRef(Material* target) : target_(target) {}
    Material* Get() const { return target_; }
    void Set(Material* target) { target_ = target; }
    Material* operator->() const { return target_; }

  private:
    Material* target_ = nullptr;
};

} // namespace tk

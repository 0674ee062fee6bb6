/*
 * Builds the viewer's lit materials in a scene: eighteen galaxy materials from a fixed table, then
 * four fixed-purpose ones. CreatePalette walks the table in code order, so Palette::Galaxy[code]
 * holds the material for GalaxyColour code. SelectGalaxyMaterial relies on that layout and indexes
 * the array directly by the colour's code.
 */
#include "Palette.h"

#include <Scene.h>

namespace orvanta {

namespace {

// One row per galaxy colour: the material's scene name and two ARGB values. Make writes `diffuse`
// into both the diffuse and the ambient slot.
struct MaterialColours {
    const char* name;
    quint32 diffuse; // diffuse and ambient are always equal
    quint32 specular;
};

// Row i must describe GalaxyColour code i, because CreatePalette stores row i at Galaxy[i] and
// lookups index by code. The 18 rows match the size of Palette::Galaxy.
constexpr MaterialColours GalaxyMaterials[18] = {
    {"LightMaterialSource01Red", 0xFF8B0000, 0xFFFF0000},
    {"LightMaterialSource02Redorange", 0xFFFF4500, 0xFFFF4500},
    {"LightMaterialSource03Orange", 0xFFFF8C00, 0xFFFFA500},
    {"LightMaterialSource04Orangeyellow", 0xFFB8860B, 0xFFEEE8AA},
    {"LightMaterialSource05Yellow", 0xFFFFD700, 0xFFFFFF00},
    {"LightMaterialSource06Yellowgreen", 0xFF9ACD32, 0xFF9ACD32},
    {"LightMaterialSource07Green", 0xFF008000, 0xFF008000},
    {"LightMaterialSource08Greenblue", 0xFF008080, 0xFF008080},
    {"LightMaterialSource09Blue", 0xFF1E90FF, 0xFF1E90FF},
    {"LightMaterialSource10Bluepurple", 0xFF8A2BE2, 0xFF8A2BE2},
    {"LightMaterialSource11Purple", 0xFF4B0082, 0xFF4B0082},
    {"LightMaterialSourceBrown", 0xFF8B4513, 0xFF8B4513},
    {"LightMaterialSourceWhite", 0xFFB0E0E6, 0xFFB0E0E6},
    {"LightMaterialSourcePink", 0xFFFF69B4, 0xFFFFB6C1},
    {"LightMaterialSourceSalmon", 0xFFE9967A, 0xFFFA8072},
    {"LightMaterialSourceGray", 0xFF708090, 0xFFC0C0C0},
    {"LightMaterialSourceDarkGray", 0xFF696969, 0xFF708090},
    {"LightMaterialSourceDarkBlue", 0xFF00008B, 0xFF0000FF},
};

// Only the name and the two colours differ between materials. Every material gets a zero emissive
// value and shininess 30.
tk::Material* Make(tk::Scene& scene, const MaterialColours& colours) {
    tk::Material* material = scene.CreateMaterial(QString::fromLatin1(colours.name));
    material->SetDiffuse(colours.diffuse);
    material->SetAmbient(colours.diffuse);
    material->SetSpecular(colours.specular);
    material->SetEmissive(0x00000000);
    material->SetShininess(30);
    return material;
}

} // namespace

Palette CreatePalette(tk::Scene& scene) {
    Palette palette;
    // The bound 18 is both the table's row count and the size of Palette::Galaxy. Raising one
    // without the other would read or write past an array.
    for (int code = 0; code < 18; ++code)
        palette.Galaxy[code] = Make(scene, GalaxyMaterials[code]);
    palette.LightMaterialSource1 = Make(scene, {"LightMaterialSource1", 0xFFFF0000, 0xFFFF0000});
    palette.LightMaterialSourceLabels =
        Make(scene, {"LightMaterialSourceLabels", 0xFFFFFFFF, 0xFFFFFFFF});
    palette.LightMaterialSourceCone =
        Make(scene, {"LightMaterialSourceCone", 0xFFC0C0C0, 0xFFFFFFFF});
    palette.LightMaterialSourcePlane =
        Make(scene, {"LightMaterialSourcePlane", 0xFFFFFFFF, 0xFFFFFFFF});
    return palette;
}

// The colour's code is cast to an unsigned index. Any code of 18 or more, such as Default, fails
// the bounds test, so `current` keeps the material it already had.
void SelectGalaxyMaterial(const Palette& palette, GalaxyColour colour, tk::MaterialRef& current) {
    if (const auto index = static_cast<std::size_t>(colour); index < palette.Galaxy.size())
        current.Set(palette.Galaxy[index]);
}

} // namespace orvanta

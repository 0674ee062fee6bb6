// SceneBuilder.h - turns a freshly read GalaxySet into scene objects: the captions, the
// legend rows, one sphere, drop line and label per galaxy, and the set's look of the fixed
// scene (second grid, map plane, axis texts). It reads the set and never writes into it.
#pragma once

#include "FixedScene.h"
#include "GalaxyTypes.h"
#include "Palette.h"
#include "SizeTables.h"

#include <Material.h>
#include <Object.h>

#include <array>

namespace tk {
class Scene;
}

namespace orvanta {

// What one build made. The counts say how many objects exist, also after a build that
// failed half way, so that a release frees exactly those.
struct BuiltScene {
    int GalaxyCount = 0;
    std::array<tk::Object, MaxGalaxies> GalaxySpheres, DropLines, GalaxyLabels;
    // Each galaxy's and legend row's colour with Default resolved.
    std::array<GalaxyColour, MaxGalaxies> Colour{};
    int LegendCount = 0;
    std::array<tk::Object, MaxLegendEntries> LegendSpheres, LegendTexts;
    std::array<GalaxyColour, MaxLegendEntries> LegendColour{};
    tk::Object CaptionTitle, CaptionGrid; // null until a build made them
};

class SceneBuilder {
  public:
    SceneBuilder(tk::Scene& scene, const Palette& palette, FixedScene& fixed);
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    // Builds the set at the given size steps, with drop lines and labels that follow their
    // switch shown or hidden by linesOn and labelsOn. Release what an earlier build made
    // first.
    const BuiltScene& Build(const GalaxySet& set, const SizeSteps& steps, bool linesOn,
                            bool labelsOn);
    // Releases every object the last build made.
    void Release();

    // The units that change the built objects (switches, sizes, rotation) read the handles
    // here and change the objects through copies of them.
    const BuiltScene& Built() const { return built_; }
    // The material the last sphere took (LightMaterialSource1 before any build); each
    // legend row and galaxy re-points it.
    const tk::MaterialRef& CurrentMaterial() const { return current_; }

  private:
    tk::Object MakeScreenText(const QString& text, float fontSize);
    void BuildCaptions(const GalaxySet& set);
    void BuildMap(const GalaxySet& set);
    void BuildLegend(const GalaxySet& set);
    void BuildGalaxies(const GalaxySet& set, const SizeSteps& steps, bool linesOn, bool labelsOn);
    void BuildAxisTexts(const GalaxySet& set, const SizeSteps& steps);

    tk::Scene& scene_;
    const Palette& palette_;
    FixedScene& fixed_;
    tk::MaterialRef current_;
    BuiltScene built_;
};

// Sets the label's height so that its centre stands half a scaled label height above the
// top of its sphere.
void PlaceLabelZ(tk::Object& label, const tk::Object& sphere);

} // namespace orvanta

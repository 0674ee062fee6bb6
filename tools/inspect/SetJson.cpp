/*
 * Writes a read GalaxySet as the members of a JSON object the caller opens and closes. The header
 * fields come first, then the legend, the galaxies, the grid captions, the scene scale and the
 * map. Enum codes and size steps go through Code, so they appear as unsigned numbers, not names.
 * Positions are written as double triples, both the raw and the scene position of each galaxy.
 */
#include "SetJson.h"

namespace orvanta {

namespace {

// Codes are written as the numbers the set file documentation gives them.
template <typename Enum> unsigned Code(Enum value) {
    // The cast gives the enumerator's underlying value.
    return static_cast<unsigned>(value);
}

// As a non-template exact match, this overload is chosen over the template for SizeStep and writes
// its index.
unsigned Code(SizeStep step) {
    return unsigned(step.Index());
}

// Vec3d coordinates go through Number(double), so they keep their full double round-trip text.
void WritePoint(JsonWriter& json, const QString& key, const Vec3d& p) {
    json.Key(key);
    json.BeginArray();
    json.Number(p.x);
    json.Number(p.y);
    json.Number(p.z);
    json.EndArray();
}

void WriteLegend(const GalaxySet& set, JsonWriter& json) {
    json.Field(QStringLiteral("LegendCount"), set.LegendCount);
    json.Key(QStringLiteral("Legend"));
    json.BeginArray();
    // The loop is bounded by LegendCount, so the array always has as many entries as the count
    // written just before it; a count of zero gives [].
    for (int k = 0; k < set.LegendCount; ++k) {
        json.BeginObject();
        json.Field(QStringLiteral("Colour"), Code(set.Legend[k].Colour));
        json.Field(QStringLiteral("Text"), set.Legend[k].Text);
        json.EndObject();
    }
    json.EndArray();
}

void WriteGalaxies(const GalaxySet& set, JsonWriter& json) {
    json.Field(QStringLiteral("GalaxyCount"), set.GalaxyCount);
    json.Key(QStringLiteral("Galaxies"));
    json.BeginArray();
    // Every per-galaxy array is indexed by the same i, up to GalaxyCount.
    for (int i = 0; i < set.GalaxyCount; ++i) {
        json.BeginObject();
        json.Field(QStringLiteral("Name"), set.Name[i]);
        json.Field(QStringLiteral("Colour"), Code(set.Colour[i]));
        json.Field(QStringLiteral("LinePolicy"), Code(set.LinePolicy[i]));
        json.Field(QStringLiteral("LabelPolicy"), Code(set.LabelPolicy[i]));
        json.Field(QStringLiteral("Longitude"), set.Longitude[i]);
        json.Field(QStringLiteral("Latitude"), set.Latitude[i]);
        json.Field(QStringLiteral("Distance"), set.Distance[i]);
        WritePoint(json, QStringLiteral("RawPosition"), set.RawPositions[i]);
        WritePoint(json, QStringLiteral("Position"), set.ScenePositions[i]);
        json.EndObject();
    }
    json.EndArray();
}

void WriteMap(const GalaxySet& set, JsonWriter& json) {
    json.Key(QStringLiteral("Map"));
    // The key stays present: it is null when the set has no map or when its image did not load, so
    // a set flagged as having a map but with no image also gives null.
    if (!set.Map.MapPresent || set.Map.MapImage.isNull()) {
        json.Null();
        return;
    }
    json.BeginObject();
    // The image size is in pixels, beside the picture's left and top as the set holds them.
    json.Field(QStringLiteral("Width"), set.Map.MapImage.width());
    json.Field(QStringLiteral("Height"), set.Map.MapImage.height());
    json.Field(QStringLiteral("PictureLeft"), set.Map.PictureLeft);
    json.Field(QStringLiteral("PictureTop"), set.Map.PictureTop);
    json.EndObject();
}

} // namespace

// Writes only members, never braces, so a caller can add members of its own before or after.
void WriteSetMembers(const GalaxySet& set, JsonWriter& json) {
    json.Field(QStringLiteral("TitleText"), set.TitleText);
    json.Field(QStringLiteral("InputUnit"), Code(set.InputUnit));
    json.Field(QStringLiteral("InputSystem"), Code(set.InputSystem));
    json.Field(QStringLiteral("DisplaySystem"), Code(set.DisplaySystem));
    json.Field(QStringLiteral("DisplayUnit"), Code(set.DisplayUnit));
    json.Field(QStringLiteral("DefaultColour"), Code(set.DefaultColour));
    json.Field(QStringLiteral("SphereStep"), Code(set.SphereStep));
    json.Field(QStringLiteral("LineStep"), Code(set.LineStep));
    json.Field(QStringLiteral("LabelStep"), Code(set.LabelStep));
    json.Field(QStringLiteral("LinesOn"), set.LinesOn);
    json.Field(QStringLiteral("LabelsOn"), set.LabelsOn);
    json.Field(QStringLiteral("SecondGridOn"), set.SecondGridOn);
    json.Field(QStringLiteral("MapPresent"), set.Map.MapPresent);
    json.Field(QStringLiteral("CameraZ"), set.CameraZ);
    json.Field(QStringLiteral("GridRaise"), set.GridRaise);
    json.Field(QStringLiteral("MapDescriptionPath"), set.Map.MapDescriptionPath);
    WriteLegend(set, json);
    WriteGalaxies(set, json);
    json.Field(QStringLiteral("GridCaption"), set.GridCaption);
    json.Field(QStringLiteral("GridSizeText"), set.GridSizeText);
    json.Field(QStringLiteral("GridZOffset"), set.GridZOffset);
    json.Field(QStringLiteral("SceneScale"), set.Fit.SceneScale);
    WriteMap(set, json);
}

} // namespace orvanta

/*
 * Writes the viewer's built scene as members of a JSON object the caller has opened and will
 * close. WriteSceneMembers gives an "Objects" array in the scene's ForEach order, then "Controls",
 * "Flags" and "Animations" objects, each from its own helper. The helpers only read the viewer and
 * add to the writer's current level, so the order of the calls in WriteSceneMembers is the order
 * of the members in the output.
 */
#include "SceneJson.h"

#include "GalaxyViewer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orvanta {

namespace {

// Goes through Number(float), so each coordinate keeps its shortest float text on one line.
void WritePoint(JsonWriter& json, const QString& key, float x, float y, float z) {
    json.Key(key);
    json.BeginArray();
    json.Number(x);
    json.Number(y);
    json.Number(z);
    json.EndArray();
}

void WriteObject(const tk::ObjectData& o, JsonWriter& json) {
    json.BeginObject();
    json.Field(QStringLiteral("Name"), o.Name);
    json.Field(QStringLiteral("Kind"), tk::KindName(o.Kind));
    WritePoint(json, QStringLiteral("Position"), o.Position.X, o.Position.Y, o.Position.Z);
    WritePoint(json, QStringLiteral("RotationAngle"), o.RotationAngle.X, o.RotationAngle.Y,
               o.RotationAngle.Z);
    WritePoint(json, QStringLiteral("Scale"), o.Scale.X, o.Scale.Y, o.Scale.Z);
    // Width, height and depth are written as one triple, in the same shape as the position.
    WritePoint(json, QStringLiteral("Size"), o.Width, o.Height, o.Depth);
    json.Field(QStringLiteral("Visible"), o.Visible);
    json.Field(QStringLiteral("Projection"), tk::ProjectionName(o.Projection));
    json.Key(QStringLiteral("Material"));
    // Without a material source the key still appears, with the value null.
    if (o.MaterialSource)
        json.String(o.MaterialSource->Name());
    else
        json.Null();
    // The text members are written only for Text3D objects; other kinds leave them out rather than
    // writing defaults.
    if (o.Kind == tk::ObjectKind::Text3D) {
        json.Field(QStringLiteral("Text"), o.Text.Text);
        json.Field(QStringLiteral("FontSize"), o.Text.FontSize);
        json.Field(QStringLiteral("Bold"), o.Text.Bold);
        json.Field(QStringLiteral("WrapMode"), tk::WrapModeName(o.Text.Wrap));
    }
    json.EndObject();
}

// The controls whose texts the logic writes, then the track bars, each by name.
void WriteControls(const PanelState& panel, JsonWriter& json) {
    // Controls that are neither live text nor track bars are left out. Both lists are sorted by
    // name, so the output does not depend on the order PanelControls gives.
    std::vector<QString> texts, bars;
    for (const ControlEntry& entry : PanelControls()) {
        if (HasLiveText(entry.kind))
            texts.push_back(QString::fromLatin1(entry.name));
        else if (entry.kind == ControlKind::TrackBar)
            bars.push_back(QString::fromLatin1(entry.name));
    }
    std::sort(texts.begin(), texts.end());
    std::sort(bars.begin(), bars.end());
    json.Key(QStringLiteral("Controls"));
    json.BeginObject();
    for (const QString& name : texts)
        json.Field(name, panel.Text(*ControlByName(name)));
    for (const QString& name : bars)
        json.Field(name, panel.Bar(*ControlByName(name)).Value());
    json.EndObject();
}

void WriteFlags(const GalaxyViewer& viewer, JsonWriter& json) {
    // Mixes the current view switches, the set's map flag and the counts of the built scene in one
    // object.
    const ViewSwitches& switches = viewer.Switches();
    json.Key(QStringLiteral("Flags"));
    json.BeginObject();
    json.Field(QStringLiteral("LinesOn"), switches.LinesOn());
    json.Field(QStringLiteral("LabelsOn"), switches.LabelsOn());
    json.Field(QStringLiteral("LegendOn"), switches.LegendOn());
    json.Field(QStringLiteral("MapPresent"), viewer.Set().Map.MapPresent);
    // The step indices are written as plain integers.
    json.Field(QStringLiteral("CurrentSphereStep"), switches.Steps().Spheres.Index());
    json.Field(QStringLiteral("CurrentLineStep"), switches.Steps().Lines.Index());
    json.Field(QStringLiteral("CurrentLabelStep"), switches.Steps().Labels.Index());
    json.Field(QStringLiteral("GalaxyCount"), viewer.Built().GalaxyCount);
    json.Field(QStringLiteral("LegendCount"), viewer.Built().LegendCount);
    json.EndObject();
}

// The four animations by their names in the viewer, each with its state and where its run
// stands: the seconds into the current run, and whether a back-and-forth run is on its way
// back.
void WriteAnimations(const RigAnimations& animations, JsonWriter& json) {
    // A fixed table of name and animation pairs, so the loop writes all four in the same form; the
    // names become the JSON keys.
    const std::pair<const char*, const tk::FloatAnimation*> all[] = {
        {"FloatAnimation1", &animations.FloatAnimation1},
        {"FloatAnimation2", &animations.FloatAnimation2},
        {"FloatAnimation3", &animations.FloatAnimation3},
        {"FloatAnimation4", &animations.FloatAnimation4},
    };
    json.Key(QStringLiteral("Animations"));
    json.BeginObject();
    for (const auto& [name, animation] : all) {
        json.Key(QString::fromLatin1(name));
        json.BeginObject();
        json.Field(QStringLiteral("Enabled"), animation->Enabled());
        json.Field(QStringLiteral("Paused"), animation->Paused());
        json.Field(QStringLiteral("Duration"), animation->Duration());
        json.Field(QStringLiteral("StartValue"), animation->StartValue());
        json.Field(QStringLiteral("StopValue"), animation->StopValue());
        json.Field(QStringLiteral("TimePosition"), animation->TimePosition());
        json.Field(QStringLiteral("Reversing"), animation->Reversing());
        json.EndObject();
    }
    json.EndObject();
}

} // namespace

void WriteSceneMembers(const GalaxyViewer& viewer, JsonWriter& json) {
    json.Key(QStringLiteral("Objects"));
    json.BeginArray();
    // The object id is not written; objects appear in the order ForEach visits them.
    viewer.Scene().ForEach(
        [&json](tk::ObjectId, const tk::ObjectData& data) { WriteObject(data, json); });
    json.EndArray();
    // The three objects follow the array as members of the same enclosing object.
    WriteControls(viewer.Panel(), json);
    WriteFlags(viewer, json);
    WriteAnimations(viewer.Animations(), json);
}

} // namespace orvanta

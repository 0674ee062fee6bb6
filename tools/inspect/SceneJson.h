// SceneJson.h - the scene the viewer builds for a set, as JSON: every scene object, the
// texts and values of the panel's controls, the viewer's flags and its four animations.
#pragma once

#include "JsonWriter.h"

namespace orvanta {

class GalaxyViewer;

void WriteSceneMembers(const GalaxyViewer& viewer, JsonWriter& json);

} // namespace orvanta

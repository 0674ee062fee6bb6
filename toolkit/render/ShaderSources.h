// ShaderSources.h - the GLSL 330 core stages of the renderer's nine programs.
//
// The stages are files in resources/shaders, compiled into this library as Qt resources:
//   raycast_sphere, raycast_cylinder, raycast_cone  ray-cast solids (one program per shape)
//   ball   round spheres, a cheaper ray-cast       bar    thin cylinders as ribbons
//   text   glyph quads of all texts                line   grid lines
//   plane  planes (the map)                        ring   highlight rings over the picture
// each as NAME.vert.glsl and NAME.frag.glsl. The renderer compiles and links all nine at
// start-up and refuses to run when one fails.
#pragma once

#include <QByteArray>
#include <QString>

namespace tk::shaders {

// The source of one stage file (e.g. "ball.vert.glsl") with its #include lines replaced by
// the files they name. Throws std::runtime_error naming the file when a file is missing.
QByteArray StageSource(const QString& file);

} // namespace tk::shaders

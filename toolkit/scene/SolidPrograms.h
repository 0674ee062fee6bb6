// SolidPrograms.h - which of its two programs draws each sphere and cylinder (no GL here).
//
// A sphere scaled alike in every direction goes to the round-sphere program, any other
// ellipsoid to the general ray-cast one; a cylinder a few pixels wide seen from the side is
// a flat ribbon, any other is ray-cast. The vertex stages make that choice themselves
// (shape_choice.glsl) and drop what is not theirs, but on a software rasteriser running a
// vertex stage on every instance only to drop it costs several milliseconds a frame. So the
// renderer sorts here first and gives each program only its own instances. An instance so
// near a threshold that float rounding on the GPU could decide either way goes to both
// programs, and the shaders' own test settles it as before: none is drawn twice or lost,
// and each program draws its instances in the list's order, so the picture is the same.
#pragma once

#include "RenderLists.h"

#include <QMatrix4x4>
#include <QSize>

#include <cstdint>
#include <vector>

namespace tk {

// What the solid programs see of the view (their uniforms u_viewProj, u_pixelSize and
// u_viewportPx).
struct SolidView {
    QMatrix4x4 ViewProj;
    float PixelSize = 1.0f; // scene units per pixel at eye distance 1 (screen: per pixel)
    QSize ViewportPx;
};

// Bits: drawn by the first program (round spheres, ribbons), by the second (the ray-cast
// programs), by either (the GPU decides), or by neither.
enum SolidChoice : std::uint8_t { DrawnByNone = 0, DrawnByFirst = 1, DrawnBySecond = 2 };

std::uint8_t ChooseSphereProgram(const SolidInstance& sphere);
std::uint8_t ChooseCylinderProgram(const SolidInstance& cylinder, const SolidView& view);

// One shape's list of one pass, split between its two programs: the first program draws
// Instances()[0, FirstCount()), the second the SecondCount() after them. The vectors are
// kept from frame to frame, so a frame allocates nothing once they have grown.
class SolidSplit {
  public:
    // Sorts `list` for `view`; true when Instances() changed and must be uploaded again.
    // `listChanged`: the list was rebuilt since the last call.
    bool Update(SolidShape shape, const std::vector<SolidInstance>& list, bool listChanged,
                const SolidView& view);
    const std::vector<SolidInstance>& Instances() const { return instances_; }
    size_t FirstCount() const { return first_; }
    size_t SecondCount() const { return instances_.size() - first_; }

  private:
    std::vector<std::uint8_t> choices_, scratch_;
    std::vector<SolidInstance> instances_;
    size_t first_ = 0;
    bool valid_ = false;
};

} // namespace tk

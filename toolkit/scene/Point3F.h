// Point3F.h - three single-precision values: a position, three angles or three scale factors.
#pragma once

#include <type_traits>

namespace tk {

// Scene values are stored in single precision. The constructor takes any numbers (callers
// compute in double or in whole pixels) and rounds each to float here, once; the stored
// value then reads back exactly.
struct Point3F {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr Point3F() = default;
    template <typename A, typename B, typename C>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B> && std::is_arithmetic_v<C>
    constexpr Point3F(A x, B y, C z)
        : X(static_cast<float>(x)), Y(static_cast<float>(y)), Z(static_cast<float>(z)) {}

    friend constexpr bool operator==(const Point3F&, const Point3F&) = default;
};

} // namespace tk

// ObjectId.h - a stable handle to one scene object.
#pragma once

#include <QtGlobal>

#include <functional>

namespace tk {

// A slot index plus the generation the slot had when the object was created. Releasing an
// object bumps its slot's generation, so every handle to it becomes stale at once and can be
// recognised as such even after the slot holds a new object. Generation 0 is never live: a
// default-constructed id is the null handle.
struct ObjectId {
    quint32 Index = 0;
    quint32 Generation = 0;

    constexpr bool IsNull() const { return Generation == 0; }
    friend constexpr bool operator==(const ObjectId&, const ObjectId&) = default;
};

} // namespace tk

template <> struct std::hash<tk::ObjectId> {
    size_t operator()(const tk::ObjectId& id) const noexcept {
        return std::hash<quint64>()((quint64(id.Generation) << 32) | id.Index);
    }
};

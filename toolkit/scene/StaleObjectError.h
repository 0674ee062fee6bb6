// StaleObjectError.h - raised when a released (or null) object handle is used.
#pragma once

#include <stdexcept>

namespace tk {

// Using a handle after its object was released is a programming error. It is reported as an
// exception instead of touching whatever object now occupies the slot: inside an event
// handler the error guard shows it and the program goes on.
class StaleObjectError : public std::logic_error {
  public:
    StaleObjectError() : std::logic_error("The scene object no longer exists.") {}
};

} // namespace tk

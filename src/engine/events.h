#pragma once

#include "engine/geometry.h"

#include <variant>

namespace pebpeb {

enum class Phase { Began, Moved, Ended, Cancelled };

/// One step of the one finger, in screen coordinates.
struct Touch {
    Phase phase = Phase::Began;
    Point at;
    /// Where this touch began. The engine fills it in.
    Point start;

    bool lifted() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// Follows a touch that ended close to where it began.
struct Tap {
    Point at;
};

enum class Key { Back, DeleteBack, Space };

struct KeyEvent {
    Key key = Key::Back;
    bool released = false;
};

struct AccelerometerEvent {
    bool isShake = false;
};

struct OrientationEvent {
    bool landscape = false;
};

enum class SystemEvent { Suspend, Resume, Exit };

using Event = std::variant<Touch, KeyEvent, AccelerometerEvent, OrientationEvent, SystemEvent>;

} // namespace pebpeb

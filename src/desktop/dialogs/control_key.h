#pragma once

namespace pebpeb::desktop {

/// The keys that work alerts and text fields.
enum class ControlKey { Enter, Tab, BackTab, Left, Right, Up, Down, Home, End, Backspace, Delete };

} // namespace pebpeb::desktop

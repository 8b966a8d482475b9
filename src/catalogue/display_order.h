#pragma once

namespace pebpeb {

/// Asks a catalogue for the numbers of its entries in the order in which they are listed, in place of one record.
inline constexpr struct DisplayOrder { } displayOrder; } // namespace pebpeb

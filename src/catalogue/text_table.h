#pragma once

#include "catalogue/text.h"
#include "catalogue/translated.h"

namespace pebpeb {

/// An entry as the table holds it, with "{1}" and "{2}" where its values go; empty for a number without an entry.
Translated wordingOf(Text no);

} // namespace pebpeb

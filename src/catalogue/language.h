#pragma once

namespace pebpeb {

/// The languages of the texts: Japanese, Simplified Chinese and Traditional Chinese.
enum class Language { ja, zHs, zHt };

} // namespace pebpeb

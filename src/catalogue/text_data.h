#pragma once

#include "catalogue/language.h"
#include "catalogue/text.h"

#include <concepts>
#include <string>
#include <string_view>

namespace pebpeb {

/// A value to splice into a text: a text as it stands, or a whole number in plain digits.
class TextArg {
public:
    TextArg() = default;
    TextArg(const std::convertible_to<std::string_view> auto& text) : text_(std::string_view{text}) {}
    TextArg(std::integral auto number) : text_(std::to_string(number)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// The entry in a language with its values spliced in, or the empty text for a number without an entry.
/// Values that the entry has no place for are ignored.
std::string getTextData(Language language, Text no = Text::Currency, const TextArg& first = {},
                        const TextArg& second = {});

} // namespace pebpeb

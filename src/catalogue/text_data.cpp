#include "catalogue/text_data.h"

#include "catalogue/text_table.h"

namespace pebpeb {

std::string getTextData(Language language, Text no, const TextArg& first, const TextArg& second) {
    constexpr std::string_view firstMark = "{1}";
    constexpr std::string_view secondMark = "{2}";

    // One pass over the wording alone, so that a mark inside a player's name stays part of the name.
    std::string text;
    for (std::string_view rest = wordingOf(no).in(language); !rest.empty();) {
        if (rest.starts_with(firstMark)) {
            text += first.text();
            rest.remove_prefix(firstMark.size());
        } else if (rest.starts_with(secondMark)) {
            text += second.text();
            rest.remove_prefix(secondMark.size());
        } else {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

} // namespace pebpeb

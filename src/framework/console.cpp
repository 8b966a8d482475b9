/*
 * Values are listed recursively, one line an entry, and all output passes through `print`, which
 * drops it outside the simulator. A record can name its own type, which then stands in place of
 * the basic one.
 */
#include "framework/console.h"

#include <nlohmann/json.hpp>

namespace pebpeb {
namespace {

constexpr int deepestListed = 2;

std::string plainText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Invalid UTF-8 is replaced, because the library's default handler would throw.
    return value.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

void printEntries(const Platform& platform, const nlohmann::json& record, int depth, const std::string& indent) {
    for (const auto& [key, value] : record.items()) {
        const std::string head = indent + "[" + key + "] =>";
        // Depths 0, 1 and 2 get lines of their own. A record or array found at depth 2 is printed
        // as JSON on its entry's line, which ends the recursion.
        if (!value.is_structured() || depth == deepestListed) {
            print(platform, head + " (" + typeOf(value) + ")" + plainText(value));
            continue;
        }
        if (depth == 0) print(platform, "");
        print(platform, head);
        printEntries(platform, value, depth + 1, indent + " \t");
        print(platform, "");
    }
}

} // namespace

void print(const Platform& platform, std::string_view line) {
    if (platform.device.isSimulator) platform.system.print(line);
}

void print_ro(const Platform& platform, const nlohmann::json& value) {
    print(platform, "-----print_r start-----");
    print(platform, typeOf(value));
    if (value.is_structured()) {
        printEntries(platform, value, 0, "");
    } else {
        print(platform, plainText(value));
    }
    print(platform, "-----print_r end-----");
}

std::string typeOf(const nlohmann::json& value) {
    // On a value that is no object, `find` gives `end()`, so this needs no check of the type.
    const auto name = value.find("_NAME");
    return name != value.end() && name->is_string() ? name->get<std::string>() : value.type_name();
}

} // namespace pebpeb

#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string_view>

namespace pebpeb {

/// The number by which a catalogue is asked for an entry. Stored records name entries by numeric texts, so it is made
/// from those as readily as from numbers. A fraction names no entry, and any other text holds no number at all.
class EntryNumber {
public:
    constexpr EntryNumber() = default;
    constexpr EntryNumber(std::integral auto number) : value_(static_cast<double>(number)) {}
    constexpr EntryNumber(double number) : value_(number) {}

    /// Reads a decimal number, which may have blanks around it but nothing else.
    EntryNumber(const std::convertible_to<std::string_view> auto& text) : value_(read(text)) {}

    /// The number as it was given, or nothing for a text that holds none.
    constexpr std::optional<double> value() const { return value_; }

    /// The number, if it is whole and fits an `int`.
    std::optional<int> whole() const;

    /// The row that the number names in a table that counts from 1, or null.
    template <typename Table>
    auto rowOf(const Table& table) const {
        const std::span rows{table};
        const int number = whole().value_or(0);
        return number >= 1 && number <= std::ssize(rows) ? rows.data() + (number - 1) : nullptr;
    }

    constexpr bool operator==(const EntryNumber&) const = default;

private:
    static std::optional<double> read(std::string_view text);

    std::optional<double> value_;
};

} // namespace pebpeb

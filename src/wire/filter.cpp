/*
 * Reads a filter by recursive descent: `any` calls `all`, which calls `term`, which goes back to
 * `any` for parentheses, so AND binds tighter than OR. The methods share `rest_`, the text not yet
 * read, and take their tokens off its front. `accept`, `acceptWord` and `atEnd` skip leading
 * spaces; `takeRun` and the reading of quoted text do not. Whatever does not fit ends in a
 * `BadRequest`.
 */
#include "wire/filter.h"

#include "wire/utf8.h"

#include <algorithm>

namespace pebpeb::wire {
namespace {

bool isWordByte(char c) {
    return isAsciiLetter(c) || isAsciiDigit(c);
}

/// any        = all {"OR" all}
/// all        = term {"AND" term}
/// term       = "(" any ")" | comparison
/// comparison = column ("=" | "!=" | ">" | "LIKE") (number | quoted text)
class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    Filter whole() {
        // An empty filter is an `All` without parts, which matches every row.
        if (atEnd()) return {};
        Filter filter = any();
        if (!atEnd()) fail();
        return filter;
    }

private:
    using Kind = Filter::Kind;

    Filter any() { return chain(Kind::Any, "OR", &Parser::all); }
    Filter all() { return chain(Kind::All, "AND", &Parser::term); }

    Filter chain(Kind kind, std::string_view joint, Filter (Parser::*part)()) {
        Filter filter{.kind = kind};
        do {
            filter.parts.push_back((this->*part)());
        } while (acceptWord(joint));
        // A lone part stands for itself, without a node around it. "a=1 AND b=2 OR c=3" becomes an
        // `Any` of an `All` with two parts and the comparison of c.
        return filter.parts.size() == 1 ? std::move(filter.parts.front()) : std::move(filter);
    }

    Filter term() {
        if (!accept("(")) return comparison();
        // Bounds the recursion, which would otherwise go as deep as the text has open parentheses.
        // The depth falls again after ")", so groups side by side do not add up.
        if (++depth_ > deepestFilter) throw BadRequest("the filter is nested too deeply");
        Filter inner = any();
        if (!accept(")")) fail();
        --depth_;
        return inner;
    }

    Filter comparison() {
        // Unlike the depth, this count never falls: it covers the whole filter.
        if (++comparisons_ > mostComparisons) throw BadRequest("the filter has too many comparisons");
        Filter filter;
        filter.column = column();
        filter.kind = relation();
        filter.value = accept("'") ? restOfQuoted() : number();
        return filter;
    }

    std::string_view column() {
        const bool backquoted = accept("`");
        const std::string_view name = takeRun(isWordByte);
        if (backquoted && !accept("`")) fail();
        return name;
    }

    Kind relation() {
        if (accept("=") || acceptWord("LIKE")) return Kind::Equal;
        if (accept("!=")) return Kind::NotEqual;
        if (accept(">")) return Kind::Greater;
        fail();
    }

    std::string number() {
        std::string text = accept("-") ? "-" : "";
        // No space may follow the minus sign, as `takeRun` skips none. The digits stay text, so
        // their size is not checked here.
        text += takeRun(isAsciiDigit);
        return text;
    }

    /// A quote inside the text is written twice.
    std::string restOfQuoted() {
        std::string text;
        for (;;) {
            const std::size_t quote = rest_.find('\'');
            if (quote == std::string_view::npos) fail();
            text += rest_.substr(0, quote);
            rest_.remove_prefix(quote + 1);
            // In it''s' the first quote is followed by another, so one is added and the search
            // goes on; the last stands alone and ends the text as it's.
            if (!rest_.starts_with('\'')) return text;
            text += '\'';
            rest_.remove_prefix(1);
        }
    }

    std::string_view takeRun(bool (*belongs)(char)) {
        const std::string_view run(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        if (run.empty()) fail();
        rest_.remove_prefix(run.size());
        return run;
    }

    bool accept(std::string_view token) {
        if (atEnd() || !rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    bool acceptWord(std::string_view word) {
        // A word followed by a letter or digit is part of a longer one: "ORx" is not "OR", but
        // "OR(" is. `atEnd` comes first because it skips the spaces that would upset the index.
        if (atEnd() || (rest_.size() > word.size() && isWordByte(rest_[word.size()]))) return false;
        return accept(word);
    }

    /// Skips spaces on the way.
    bool atEnd() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return rest_.empty();
    }

    [[noreturn]] void fail() const { throw BadRequest("malformed filter at", rest_); }

    // A view into the caller's text, which must outlive the parser; the finished `Filter` holds
    // strings of its own.
    std::string_view rest_;
    int depth_ = 0;
    int comparisons_ = 0;
};

} // namespace

Filter parseFilter(const WhereText& where) {
    return Parser(where.text).whole();
}

} // namespace pebpeb::wire

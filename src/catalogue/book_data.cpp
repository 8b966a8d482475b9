/*
 * Puts together a creature's page from one language's edition and the creature's own record. The
 * fixed words come from the edition, while family and genus are creature names with a suffix, and
 * the family's name needs a walk back along the hints.
 */
#include "catalogue/book_data.h"

#include "catalogue/book_table.h"
#include "catalogue/chara_data.h"

namespace pebpeb {
namespace {

BookEdition editionIn(Language language) {
    if (language == Language::zHs) return bookZHs();
    return language == Language::zHt ? bookZHt() : bookJa();
}

std::string_view orderOf(int no, const BookEdition& edition) {
    if (charaGroupOf(no) == CharaGroup::basic) return edition.basicOrder;
    return charaGroupOf(no) == CharaGroup::mutationBorn ? edition.mutationOrder : edition.evolutionOrder;
}

// Follows the first hint from result to holder: 60 leads to 14 and 14 to 4, which is basic. Each
// creature on the way needs a recipe as its first hint, and the chain must not loop.
int basicAncestorOf(int no) {
    while (charaGroupOf(no) != CharaGroup::basic) no = std::get<RecipeHint>(charaData(no).hint.front()).data;
    return no;
}

std::string rankNamedAfter(int no, std::string_view suffix, Language language) {
    return std::string{charaData(no).names.in(language)}.append(suffix);
}

} // namespace

std::optional<BookEntry> getBookData(EntryNumber no, Language language) {
    const BookEdition edition = editionIn(language);
    const BookRow* row = no.rowOf(edition.rows);
    if (!row) return std::nullopt;

    return BookEntry{
        .className = std::string{edition.className},
        .order = std::string{orderOf(row->no, edition)},
        .family = rankNamedAfter(basicAncestorOf(row->no), edition.familySuffix, language),
        .genus = rankNamedAfter(row->no, edition.genusSuffix, language),
        .description = std::string{row->description},
    };
}

} // namespace pebpeb

/*
 * Builds the record of each creature from its row in the table, its recipes and some lists of
 * exceptions by number. All records are made together on the first call of `charaData` and shared
 * from then on, while `getCharaData` copies one and names it in the language asked for. The groups
 * are worked out from the number alone.
 */
#include "catalogue/chara_data.h"

#include "catalogue/chara_table.h"

#include <algorithm>
#include <initializer_list>

namespace pebpeb {
namespace {

bool isAmong(int no, std::initializer_list<int> numbers) {
    return std::ranges::find(numbers, no) != numbers.end();
}

// An outline creature may have no radius at all, which differs from the 0 that 5 and 44 get.
std::optional<double> radiusOf(const CharaRow& row) {
    if (row.radius != CharaRow::outline) return row.radius;
    if (isAmong(row.no, {4, 6, 42, 43})) return std::nullopt;
    return isAmong(row.no, {5, 44}) ? 0 : 30;
}

std::optional<Translated> localImgOf(int no) {
    if (isAmong(no, {1, 5, 6, 11, 15, 21, 22, 24, 32, 34, 35, 41, 56, 63, 99})) return Translated{"", "_zHs", "_zHt"};
    if (isAmong(no, {10, 14, 18, 19, 20, 25, 40, 46, 58, 81, 82, 97})) return Translated{"", "_zHst", "_zHst"};
    return std::nullopt;
}

int linearDampingOf(int no) {
    if (isAmong(no, {9, 52, 53})) return 1;
    if (isAmong(no, {71, 72, 73, 89})) return 50;
    if (isAmong(no, {18, 24, 64, 78, 80})) return 100;
    if (isAmong(no, {19, 92})) return -100;
    return 0;
}

std::vector<std::string> framesOf(const CharaRow& row) {
    std::vector<std::string> paths;
    for (const int frame : row.frames) {
        // A 0 marks an unused place: frames 1, 2, 0 of creature 12 would give `12_1.png` and
        // `12_2.png`.
        if (frame != 0) paths.push_back(charaImage(row.no, frame));
    }
    return paths;
}

std::vector<std::string> burstOf(int no) {
    if (no != fireworksNo) return {};
    return {charaImage(no, 3), charaImage(no, 4)};
}

CharaData recordOf(const CharaRow& row) {
    return {
        .no = row.no,
        .name = row.names.ja,
        .names = row.names,
        .file = framesOf(row),
        .fileB = burstOf(row.no),
        .animFPS = row.animFPS,
        .shape = row.radius == CharaRow::outline,
        .radiusSet = radiusOf(row),
        .soft = row.soft,
        .spMax = row.spMax,
        .mix = mutationsOf(row.no),
        .evol = evolutionsOf(row.no),
        .hint = hintsOf(row.no),
        .birth = birthRulesOf(row.no),
        .localImg = localImgOf(row.no),
        .noMove = isAmong(row.no, {6, 46}),
        .linearDamping = linearDampingOf(row.no),
    };
}

std::vector<CharaData> allRecords() {
    std::vector<CharaData> records;
    for (const CharaRow& row : charaRows()) records.push_back(recordOf(row));
    return records;
}

} // namespace

const CharaData& charaData(EntryNumber no) {
    // Nothing that `allRecords` calls may ask for `charaData`: entering a static's initialisation
    // again from within is undefined.
    static const std::vector<CharaData> records = allRecords();
    static const CharaData defaults;
    const CharaData* record = no.rowOf(records);
    return record ? *record : defaults;
}

CharaData getCharaData(EntryNumber no, Language language) {
    CharaData record = charaData(no);
    // The default record carries no number, so the one asked for is put in here.
    record.no = no;
    record.name = record.names.in(language);
    return record;
}

// Tests only ranges: 11 to 30 and 79 to 100 are mutation born, 31 to 78 and 101 upwards evolution
// born. So 27 counts as mutation born although creature 2 can also evolve into it.
CharaGroup charaGroupOf(int no) {
    if (no <= 10) return CharaGroup::basic;
    if (no <= 30 || (no >= 79 && no <= 100)) return CharaGroup::mutationBorn;
    return CharaGroup::evolutionBorn;
}

std::vector<int> getCharaData(CharaGroup group) {
    std::vector<int> numbers;
    for (int no = 1; no <= charaCount; ++no) {
        if (charaGroupOf(no) == group) numbers.push_back(no);
    }
    return numbers;
}

std::string charaImage(int no, int frame) {
    return "image/chara/" + std::to_string(no) + "_" + std::to_string(frame) + ".png";
}

} // namespace pebpeb

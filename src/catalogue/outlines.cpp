/*
 * Copies the rows of one creature or container from the outline table into fixtures that the
 * caller owns, scaled on the way, and finds them again by name.
 */
#include "catalogue/outlines.h"

#include "catalogue/outline_table.h"

namespace pebpeb {
namespace {

ShapeFixture fixtureOf(const OutlineRow& row, double scale) {
    ShapeFixture fixture;
    for (const auto [x, y] : row.vertices) fixture.shape.push_back({x * scale, y * scale});
    return fixture;
}

} // namespace

std::span<ShapeFixture> ShapeSet::get(std::string_view name) & {
    const auto body = data.find(name);
    if (body == data.end()) return {};
    return body->second;
}

std::string ShapeSet::getFixtureId(std::string_view name, int index) const {
    const auto body = data.find(name);
    // Index 1 reads element 0 and an index equal to the size reads the last; 0 and below are
    // turned away before the subtraction.
    if (body == data.end() || index < 1 || index > std::ssize(body->second)) return {};
    return body->second[index - 1].pe_fixture_id;
}

ShapeSet physicsData(OutlineKind kind, int no, double scale) {
    ShapeSet set;
    for (const OutlineRow& row : outlineRows(kind)) {
        // The first match creates the body, so a number without rows leaves the map empty.
        if (row.no == no) set.data[std::to_string(no)].push_back(fixtureOf(row, scale));
    }
    return set;
}

} // namespace pebpeb

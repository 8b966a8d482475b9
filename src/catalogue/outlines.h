#pragma once

#include "catalogue/collision_filter.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pebpeb {

/// A point in a picture's pixels, from its centre, with y growing downwards.
struct OutlineVertex {
    double x = 0;
    double y = 0;

    bool operator==(const OutlineVertex&) const = default;
};

/// One convex piece of an outline.
struct ShapeFixture {
    std::string pe_fixture_id;
    double density = 2;
    double friction = 0;
    double bounce = 0;
    CollisionFilter filter;
    std::vector<OutlineVertex> shape; ///< 3 to 8 vertices, clockwise on the screen
};

/// An outline at some scale. It holds one body, named by the number of its creature or container.
struct ShapeSet {
    std::map<std::string, std::vector<ShapeFixture>, std::less<>> data;

    /// The set's own fixtures of a body, or none for a name that it does not hold.
    std::span<ShapeFixture> get(std::string_view name) &;

    /// The identifier of a body's fixture, counted from 1; empty where there is no such fixture.
    std::string getFixtureId(std::string_view name, int index) const;
};

enum class OutlineKind { chara, cage };

/// A new copy of a creature's or container's outline with every coordinate multiplied by `scale`.
/// The set is empty for one that has no outline.
ShapeSet physicsData(OutlineKind kind, int no, double scale = 1);

} // namespace pebpeb

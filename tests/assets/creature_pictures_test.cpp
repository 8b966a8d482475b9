/*
 * Checks the built creature pictures against the catalogue. Silhouette loads one picture and
 * answers questions about its alpha alone. The first test walks the frames from framesOf() and
 * their twins, and the second holds each creature's first frame against the points of rimOf().
 * Pictures are read from beneath PEBPEB_ASSETS, so they must be built before the tests run.
 */
#include "catalogue/chara_data.h"
#include "catalogue/outlines.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>

namespace pebpeb {
namespace {

/// How opaque a built picture is at each pixel. One that the build did not make has no pixels.
class Silhouette {
public:
    explicit Silhouette(const std::string& path) {
        const Surface file{IMG_Load((PEBPEB_ASSETS "/" + path).c_str()), SDL_FreeSurface};
        // RGBA32 puts the bytes in the order red, green, blue, alpha on every machine, which lets
        // isInked() find alpha at offset 3. A failed load leaves surface_ null, and both sizes
        // then read 0.
        if (file) surface_.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }

    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    bool touchesItsEdge() const {
        for (int x = 0; x < width(); ++x) {
            if (isInked(x, 0) || isInked(x, height() - 1)) return true;
        }
        for (int y = 0; y < height(); ++y) {
            if (isInked(0, y) || isInked(width() - 1, y)) return true;
        }
        return false;
    }

    /// Whether anything is drawn within `reach` of a point that is given from the centre.
    bool comesNear(OutlineVertex point, int reach) const {
        const int centreX = static_cast<int>(width() / 2.0 + point.x);
        const int centreY = static_cast<int>(height() / 2.0 + point.y);
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // The distance trims the square to a disc: with a reach of 7, the offset (4, 5)
                // counts, but (5, 5) is 7.07 away and does not.
                if (std::hypot(dx, dy) <= reach && isInked(centreX + dx, centreY + dy)) return true;
            }
        }
        return false;
    }

private:
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    bool isInked(int x, int y) const {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return false;
        // Rows may be padded, so a row's start comes from the pitch and not from the width. Alpha
        // of 32 or less out of 255 counts as clear, which forgives a faint soft edge.
        return static_cast<const Uint8*>(surface_->pixels)[y * surface_->pitch + x * 4 + 3] > 32;
    }

    Surface surface_{nullptr, SDL_FreeSurface};
};

std::set<std::string> framesOf(int no) {
    // An animation may show a frame more than once, as creature 68 does with its first; the set
    // checks it once.
    std::set<std::string> paths(charaData(no).file.begin(), charaData(no).file.end());
    paths.insert(charaData(no).fileB.begin(), charaData(no).fileB.end());
    return paths;
}

std::string twinOf(std::string path) {
    return path.insert(path.rfind('.'), "@2x");
}

/// The corners of a creature's outline, or points around its circle.
std::vector<OutlineVertex> rimOf(int no) {
    std::vector<OutlineVertex> rim;
    // The set must outlive the loop, because get() hands out the set's own fixtures.
    ShapeSet outline = physicsData(OutlineKind::chara, no);
    for (const ShapeFixture& fixture : outline.get(std::to_string(no))) {
        rim.insert(rim.end(), fixture.shape.begin(), fixture.shape.end());
    }
    if (charaData(no).shape) return rim;

    const double radius = charaData(no).radiusSet.value();
    for (int step = 0; step < 16; ++step) {
        // Sixteen steps of 22.5 degrees go once around the circle.
        const double angle = step * std::numbers::pi / 8;
        rim.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return rim;
}

TEST(CreaturePictures, EveryFrameThatARecordNamesIsMadeWholeAndHasATwin) {
    for (int no = 1; no <= charaCount; ++no) {
        for (const std::string& path : framesOf(no)) {
            SCOPED_TRACE(path);
            const Silhouette picture{path};
            const Silhouette twin{twinOf(path)};
            // Without this stop, a missing picture and a missing twin would agree, as 0 equals
            // twice 0.
            ASSERT_GT(picture.width(), 0);
            EXPECT_EQ(twin.width(), 2 * picture.width());
            EXPECT_EQ(twin.height(), 2 * picture.height());
            EXPECT_FALSE(twin.touchesItsEdge());
        }
    }
}

TEST(CreaturePictures, ReachTheirCollisionShapesSoThatAPileSeemsToTouch) {
    constexpr int widestGap = 7;
    for (int no = 1; no <= charaCount; ++no) {
        const Silhouette picture{charaImage(no, 1)};
        for (const OutlineVertex point : rimOf(no)) {
            EXPECT_TRUE(picture.comesNear(point, widestGap)) << no << " at " << point.x << ", " << point.y;
        }
    }
}

} // namespace
} // namespace pebpeb

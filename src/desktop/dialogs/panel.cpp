/*
 * Builds a panel from nine clipped copies of one picture. slices() divides each axis by itself,
 * and addPanel() pairs every row with every column, moving and scaling the whole picture so that
 * the right ninth of it shows through each clip.
 */
#include "desktop/dialogs/panel.h"

#include <algorithm>
#include <array>

namespace pebpeb::desktop {
namespace {

constexpr double pixelsPerUnit = 4;

/// One third of a panel along one axis: what it covers, and how the whole picture must lie to show there.
struct Slice {
    double start;
    double length;
    double pictureCentre;
    double pictureScale;
};

std::array<Slice, 3> slices(double start, double length, double picturePixels) {
    const double third = picturePixels / 3;
    // A cap is a third of the picture at its natural size, or half the length if that is less.
    // With 96 pixels and a length of 100, the caps are 8 at scale 0.25 and the middle is 84 at
    // scale 84 / 32.
    const double cap = std::min(third / pixelsPerUnit, length / 2);
    const double middle = length - 2 * cap;
    return {{{start, cap, start + 1.5 * cap, cap / third},
             {start + cap, middle, start + length / 2, middle / third},
             {start + cap + middle, cap, start + length - 1.5 * cap, cap / third}}};
}

} // namespace

Node addPanel(Node group, const std::string& path, const Rect& area) {
    const Node panel = group.addGroup();
    // Laid only to learn the picture's size; without a picture the group stays empty.
    const Node sample = panel.addPicture(path);
    if (!sample) return panel;
    const Rect picture = sample.bounds();
    sample.remove();

    for (const Slice& row : slices(area.top, area.height, picture.height)) {
        for (const Slice& column : slices(area.left, area.width, picture.width)) {
            const Node cell = panel.addGroup().clipTo({column.start, row.start, column.length, row.length});
            cell.addPicture(path)
                .at(column.pictureCentre, row.pictureCentre)
                .set({.xScale = column.pictureScale, .yScale = row.pictureScale});
        }
    }
    return panel;
}

} // namespace pebpeb::desktop

/*
 * Draws one row of the shop list from image and text nodes, and the short animation that plays
 * over a row after a purchase. A row gets its plate, two lines and icon first; its state then
 * decides between a lock, which ends the drawing, and the tappable parts that report back through
 * the row's actions. No state is kept here, so a changed entry shows its new level only when the
 * row is drawn again.
 */
#include "views/mode_custom/entry_row.h"

#include "framework/display.h"
#include "framework/push.h"
#include "services/customs.h"

namespace pebpeb {
namespace {

constexpr Point iconAt{-132, 0};
constexpr Point buttonAt{125, 0};

void addLine(Node row, const std::string& text, double y) {
    placeLeft(shrinkToWidth(drawText(row, text, {13, colors::ink}), 190), -95, y);
}

void addLock(Node row, int open) {
    setImage(row, "image/ui/key.png").at(iconAt).scaled(0.5);
    const Node mark = placeLeft(setImage(row, "image/ui/mark_slv.png").scaled(0.75), -100, 0);
    // Half the shown width beyond the mark's x is its right edge, so the number starts 5 past it,
    // however wide the image is.
    placeLeft(drawText(row, std::to_string(open), {20, colors::white}), mark.x() + mark.shownWidth() / 2 + 5, 0);
}

void addSpark(Node group, const Pose& pose) {
    const Animation flashes = setImage(group, "image/ui/custom_up_b.png").set(pose).scaled(0.3).animate();
    // Four flashes of 200 ms last 800 ms, as long as the rising image in playLevelUp().
    for (int flash = 0; flash < 4; ++flash) flashes.set({.scale = 0.3}).to(200ms, {.scale = 0.5});
    flashes.thenRemove();
}

} // namespace

void drawEntryRow(Game& game, Node row, const ShopEntry& entry, int slv, const RowActions& actions) {
    const Node plate = setImage(row, "image/ui/custom_list.png").scaled(0.5);
    addLine(row, entry.listName, -9);
    addLine(row, entry.listAffect, 9);
    const Node icon = setImage(row, customImage(entry.kind, entry.no)).at(iconAt).scaled(0.5);
    if (entry.inUse) setImage(row, "image/ui/custom_mark_use.png").at(iconAt.x, -10).scaled(0.5);

    // An slv equal to `open` unlocks the row: 5 is enough for an entry that opens at 5. A locked
    // row returns before any tap handler is attached.
    if (slv < entry.open) {
        plate.setColor(colors::locked);
        icon.setColor(colors::locked);
        return addLock(row, entry.open);
    }
    // Level 0 means not owned yet. The icon is then grey and dead, but the button below still
    // sells the first level.
    if (entry.level > 0) {
        Push(game, icon, actions.onIcon);
    } else {
        icon.setColor(colors::disabled);
    }
    // The price window reads entry.next unchecked, so the button may exist only when there is a
    // next level.
    if (entry.next) {
        addButton(game, row, "image/ui/custom_lv_up.png", buttonAt, actions.onUp);
    } else {
        setImage(row, "image/ui/custom_lv_max.png").at(buttonAt).scaled(0.5);
    }
}

void playLevelUp(Node group, Point at) {
    setImage(group, "image/ui/custom_up_a.png")
        .at(at)
        .scaled(0.5)
        .animate()
        .to(800ms, {.y = at.y - 30, .alpha = 0})
        .thenRemove();
    addSpark(group, {.x = at.x + 125, .y = at.y - 15, .rotation = 0});
    addSpark(group, {.x = at.x + 125, .y = at.y + 15, .rotation = 90});
    addSpark(group, {.x = at.x - 125, .y = at.y + 15, .rotation = 180});
    addSpark(group, {.x = at.x - 125, .y = at.y - 15, .rotation = 270});
}

} // namespace pebpeb

/*
 * Runs the shop as a small state machine: play() checks the account records, then draws, and
 * afterwards stands idle until something sets mode_ back to Redraw. Taps change game.CUSTOMS
 * directly and ask for such a redraw, which rebuilds the balance, slots and list from the shared
 * records. Because a rebuild replaces the rows, the scroll position and the row to celebrate are
 * carried across it in popDefY_ and upEff_, which have to be set before it runs.
 */
#include "views/mode_custom/mode_custom.h"

#include "framework/alerts.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/adverts.h"
#include "services/buttons.h"
#include "services/customs.h"
#include "services/diamond_shop.h"
#include "services/price_window.h"
#include "services/slot_row.h"
#include "views/mode_custom/entry_row.h"

#include <utility>

namespace pebpeb {
namespace {

Tip shopTip() {
    const Pose atFirstSlot{.x = 50, .y = 80, .rotation = 0};
    return {100,
            {{Text::UpgradeTip1},
             {Text::UpgradeTip2, Pose{.x = 240, .y = 100, .rotation = 90}},
             {Text::UpgradeTip3, Pose{.x = 275, .y = 80, .rotation = 0}},
             {Text::UpgradeTip4, Pose{.x = 80, .y = 100, .rotation = -90}},
             {Text::UpgradeTip5, atFirstSlot},
             {Text::UpgradeTip6, atFirstSlot},
             {Text::UpgradeTip7, Pose{.x = 180, .y = 410, .rotation = 180}},
             {Text::UpgradeTip8}}};
}

} // namespace

void ModeCustom::init(const Post& post) {
    game.bgm.switchTo(music::other);
    tab_ = post.tab.value_or(CustomKind::equip);
    backFlag_ = post.back;
    // Without missions slv_ stays 0, which locks each entry that opens above 0.
    if (game.MISSIONS) slv_ = getSLV(*game.MISSIONS);
    game.loading.playFunc();
    addListPaper(bgGroup_);
    addControls();
}

void ModeCustom::play() {
    // One step is taken per call: Entered, Ready, Redraw, Shown. Handlers that set Redraw
    // therefore draw nothing themselves; several requests before the next call end in a single
    // redraw.
    switch (mode_) {
    case Mode::Failed: break;
    case Mode::Entered: checkAccount(); break;
    case Mode::Ready: mode_ = Mode::Redraw; break;
    case Mode::Redraw: redraw(); break;
    case Mode::Shown: break;
    }
    // Effects are placed in the list's coordinates, so their group has to follow the list as it
    // scrolls.
    effectGroup_.set({.y = popGroup_.y()});
}

void ModeCustom::addControls() {
    addListBars(buttonGroup_, "image/ui/custom");

    equipTab_ = addButton(game, buttonGroup_, "image/ui/custom_equip.png", {110, 458},
                          [this] { switchTab(CustomKind::equip); });
    itemTab_ =
        addButton(game, buttonGroup_, "image/ui/custom_item.png", {180, 458}, [this] { switchTab(CustomKind::item); });
    tintTabs();

    addBackButton(game, buttonGroup_, [this] { leave(); });
    const Callback showNewBalance = [this] { mode_ = Mode::Redraw; };
    addButton(game, buttonGroup_, "image/ui/button_dia.png", {275, 458},
              [this, showNewBalance] { inappMenu(game, storyGroup_, showNewBalance); });
}

void ModeCustom::tintTabs() const {
    equipTab_.setColor(tab_ == CustomKind::equip ? colors::white : colors::disabled);
    itemTab_.setColor(tab_ == CustomKind::item ? colors::white : colors::disabled);
}

void ModeCustom::switchTab(CustomKind tab) {
    // The exchange stores the new tab and yields the old one; tapping the tab already shown ends
    // here, without sound or redraw.
    if (std::exchange(tab_, tab) == tab) return;
    game.sound.play(se::crick);
    tintTabs();
    // A scroll position from one tab means nothing in the other, whose list may be shorter.
    popDefY_ = popDefYdef;
    mode_ = Mode::Redraw;
}

void ModeCustom::checkAccount() {
    const bool loaded = game.MASTERS && game.PLAYERS && game.CUSTOMS;
    // redraw() and the tap handlers take the value of PLAYERS and CUSTOMS without asking again, so
    // nothing may be drawn before this check has passed.
    mode_ = loaded ? Mode::Ready : Mode::Failed;
    if (!loaded) showNetworkError(game);
}

void ModeCustom::redraw() {
    // Set before the drawing, so that a Redraw requested while it runs is not overwritten.
    mode_ = Mode::Shown;
    resetView({popGroup_, slotGroup_, diamondGroup_});
    drawBarBalance(diamondGroup_, game.PLAYERS.value().diamond);
    drawSlots();
    drawList();
    game.loading.stopFunc();

    if (tab_ == CustomKind::equip) tips_.makeStory(shopTip());
    // Taking the point out of upEff_ makes the celebration play once, not again on later redraws.
    if (const std::optional<Point> row = std::exchange(upEff_, std::nullopt)) playLevelUp(effectGroup_, *row);
    makeAdsScreen(game);
}

void ModeCustom::drawSlots() {
    const Callback onBought = [this] {
        popDefY_ = list_.y();
        closePopupAndRedraw();
    };
    // The kind is copied when the slots are drawn, so a tap empties a slot of the kind on display
    // even if tab_ has changed since.
    makeSlot(game, tab_, slotGroup_,
             SlotShop{.popupGroup = textGroup_,
                      .onBought = onBought,
                      .onClose = [this] { allDelete(textGroup_); },
                      .onTap = [this, kind = tab_](int slot) { emptySlot(kind, slot); }});
}

void ModeCustom::drawList() {
    double top = 0;
    for (const ShopEntry& entry : shopEntries(game.CUSTOMS.value(), tab_, game.LangMaster)) {
        const Node row = popGroup_.addGroup();
        // The row has no place yet, since its height is known only after drawing. onUp therefore
        // reads the position when tapped, while both handlers keep their own copy of the entry,
        // which outlives the loop.
        drawEntryRow(game, row, entry, slv_,
                     {.onIcon = [this, entry] { putIntoSlot(entry); },
                      .onUp = [this, entry, row] { offerNextLevel(entry, row.position()); }});
        // Rows are placed by their centres: with heights of 60 the first lies at 30 and the second
        // at 90.
        const double height = row.height();
        row.at(160, top + height / 2);
        top += height;
    }
    // The scroll position is restored last, once the list has its full length.
    list_.scrollTo(popDefY_);
}

void ModeCustom::redrawInPlace() {
    popDefY_ = list_.y();
    mode_ = Mode::Redraw;
}

void ModeCustom::closePopupAndRedraw() {
    allDelete(textGroup_);
    mode_ = Mode::Redraw;
}

void ModeCustom::putIntoSlot(const ShopEntry& entry) {
    game.sound.play(se::unite);
    // Where fillSlot() reports false, no redraw is requested.
    if (fillSlot(game.CUSTOMS.value(), entry.kind, entry.no)) redrawInPlace();
}

void ModeCustom::emptySlot(CustomKind kind, int slot) {
    game.sound.play(se::esa);
    // 0 stands for an empty slot. The change stays in memory until leave() saves it.
    halfOf(game.CUSTOMS.value(), kind).slots.at(slot) = 0;
    redrawInPlace();
}

void ModeCustom::offerNextLevel(const ShopEntry& entry, Point row) {
    // A redraw that is due may be held up, as after a resume, and the old row would sell its level a second time.
    if (mode_ != Mode::Shown) return;
    // An entry not owned yet gets a record at level 0; one that exists keeps its level.
    halfOf(game.CUSTOMS.value(), entry.kind).owned.try_emplace(entry.no, 0);
    const Node window = openPriceWindow(game, textGroup_,
                                        {.price = entry.next->price,
                                         .y = 245,
                                         .onAccepted = [this, entry, row] { buyNextLevel(entry, row); },
                                         .onDiamondsBought = [this] { closePopupAndRedraw(); },
                                         .onClose = [this] { allDelete(textGroup_); }});
    setImage(window, customImage(entry.kind, entry.no)).at(160, 120).scaled(0.5);
    shrinkToWidth(drawText(window, entry.next->title, {15, colors::ink}), 200).at(160, 160);
    shrinkToWidth(drawText(window, entry.next->effect, {15, colors::ink}), 200).at(160, 190);
}

void ModeCustom::buyNextLevel(const ShopEntry& entry, Point row) {
    game.sound.play(se::plvup);
    // The position and the row are noted now, because the redraw after the payment replaces the
    // list they belong to.
    popDefY_ = list_.y();
    upEff_ = row;

    // `half` is const, but its members refer to the record in game.CUSTOMS, so the write below
    // reaches the shared data.
    const CustomsHalf half = halfOf(game.CUSTOMS.value(), entry.kind);
    // The level is counted from the entry as it was drawn: a row showing 2 gives 3. Using the same
    // row twice would pay twice for level 3, which is why offerNextLevel() insists on Mode::Shown.
    // The level must be in place before payForCustom(), which is given the column but not the new
    // value.
    half.owned[entry.no] = entry.level + 1;
    payForCustom(game, half.ownedColumn, entry.next->price, LedgerCase::LevelBought, LedgerRow::afterOnPaid,
                 whileOpen([this] { closePopupAndRedraw(); }));
}

void ModeCustom::leave() {
    game.loading.playFunc();
    // Both columns are saved together, as the player may have changed slots on either tab.
    saveCustoms(game, {CustomsColumn::equipset, CustomsColumn::itemset},
                whileOpen([this](const BackendAnswer& answer) { returnToHub(answer); }));
}

void ModeCustom::returnToHub(const BackendAnswer& slotsSaved) {
    game.loading.stopFunc();
    // If the save failed, the view stays open with the slots still in memory, so leaving can be
    // tried again.
    if (!slotsSaved.stored()) return showNetworkError(game);
    game.gm.setView(ViewId::mode_home, Post{.play = backFlag_});
}

} // namespace pebpeb

#pragma once

#include "framework/backend.h"
#include "framework/view.h"
#include "services/list_frame.h"
#include "services/tips.h"
#include "views/mode_custom/entry.h"

namespace pebpeb {

/// The upgrade shop, which sells levels of equipment, start items and slots, and lets the player fill the slots.
/// What is bought is saved at once; what is in the slots, on leaving.
class ModeCustom : public View {
public:
    using View::View;

    void init(const Post& post) override;
    void play() override;
    void onSystem(SystemEvent event) override { endOnExit(event); }

private:
    enum class Mode { Failed, Entered, Ready, Redraw, Shown };

    void addControls();
    void tintTabs() const;
    void switchTab(CustomKind tab);
    void checkAccount();

    void redraw();
    void drawSlots();
    void drawList();
    void redrawInPlace();
    /// After a purchase in a popup.
    void closePopupAndRedraw();

    void putIntoSlot(const ShopEntry& entry);
    void emptySlot(CustomKind kind, int slot);
    void offerNextLevel(const ShopEntry& entry, Point row);
    void buyNextLevel(const ShopEntry& entry, Point row);
    void leave();
    void returnToHub(const BackendAnswer& slotsSaved);

    const Node bgGroup_ = gameGroup.addGroup();
    const Node scrollGroup_ = gameGroup.addGroup();
    const Node touchGroup_ = gameGroup.addGroup();
    const Node popGroup_ = gameGroup.addGroup();
    const Node buttonGroup_ = gameGroup.addGroup();
    const Node diamondGroup_ = gameGroup.addGroup();
    const Node slotGroup_ = gameGroup.addGroup().at(0, 32.5);
    const Node effectGroup_ = gameGroup.addGroup();
    const Node textGroup_ = gameGroup.addGroup();
    const Node storyGroup_ = gameGroup.addGroup();

    Mode mode_ = Mode::Entered;
    CustomKind tab_ = CustomKind::equip;
    /// The game level whose start menu the hub is to open again.
    std::optional<int> backFlag_;
    int slv_ = 0;
    /// Where the next redraw puts the list.
    double popDefY_ = popDefYdef;
    /// The row whose new level the next redraw celebrates.
    std::optional<Point> upEff_;

    DragList list_{touchGroup_, popGroup_, addListScrollBar(scrollGroup_, Glide{})};
    Node equipTab_;
    Node itemTab_;
    Tips tips_{game, storyGroup_};
};

} // namespace pebpeb

/*
 * Sets up a round on an otherwise empty stage and gives tests the means to fill it. The
 * constructor takes the game out of its current view, builds a Round on its own layers and
 * connects it to the phone's touches and frames. After that, things enter through dropIn, wait in
 * charaMakeGroup and can be pressed once they have moved to charaGroup, which is what the helpers
 * wait for.
 */
#include "scene.h"

namespace pebpeb::test {
namespace {

Node clearStage(Phone& phone) {
    phone.settle();
    phone.game().gm.leaveView();
    return phone.game().gm.camera.addGroup();
}

} // namespace

// Members are built in the order of their declaration: the phone first, then the layers on its
// cleared stage, then the round on both. The equipment has to be in place before the round starts.
Scene::Scene(const SceneOptions& options)
    : phone(options.tips ? account().withTips() : account(), {.device = {.uiLanguage = options.language}}),
      layers_{clearStage(phone)},
      round_(std::make_shared<mode_game::Round>(phone.game(), layers_, options.rank, options.missions)) {
    phone.engine().listeners.touch = [this](const Touch& touch) {
        if (touch.lifted()) round_->liftFinger();
    };
    layers_.gameGroup.everyFrame([this] { round_->play(); });
    round_->equip(options.customs);
    round_->start([this] { curtainLanded = true; });
    phone.step();
}

Node Scene::drop(SpawnCode code) {
    return place(code, {160, 130});
}

// The new thing is the last child of the waiting group, so it is moved there, before it crosses
// over to the pile.
Node Scene::place(SpawnCode code, Point at) {
    round_->dropIn(code);
    const Node thing = layers_.charaMakeGroup.children().back().at(at);
    phone.waitUntil([&] { return thing.parent() == layers_.charaGroup; });
    return thing;
}

void Scene::take(SpawnCode code, int times) {
    for (int i = 0; i < times; ++i) press(drop(code));
}

Node Scene::growBig(int no) {
    take(no, 10);
    return awaitDropBack();
}

Node Scene::awaitDropBack() {
    // Only what drops back appears at the height of the mouth.
    Node dropped;
    // The handle is kept between frames, because the creature leaves the searched group in the
    // moment that ends the wait.
    phone.waitUntil([&] {
        for (const Node thing : layers_.charaMakeGroup.children()) {
            if (thing.y() == 110) dropped = thing;
        }
        return dropped.parent() == layers_.charaGroup;
    });
    return dropped;
}

void Scene::chargeFever() {
    while (!phone.shows("effect_fever")) take(fireworksNo);
}

std::vector<Node> Scene::things(SpawnCode code) const {
    std::vector<Node> found = things();
    std::erase_if(found, [code](Node thing) { return codeOf(thing) != code; });
    return found;
}

int missionFor(MissionType type, int no) {
    // The summary entry gives the highest mission number in its max; the missions themselves count
    // from 1.
    for (int number = 1; number <= getMissionData(missionSummary).max; ++number) {
        const MissionData mission = getMissionData(number);
        if (mission.type == type && mission.no == no) return number;
    }
    throw std::runtime_error("no mission counts this");
}

} // namespace pebpeb::test

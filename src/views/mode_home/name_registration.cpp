/*
 * Asks for a name, saves it with the install ID, then loads the account back and adopts it before
 * confirming. The text field reports each edit to follow(), and the OK button calls submit().
 * Every error and the final success show an alert whose button leads through leave() back into the
 * hub. Only an empty name has no such end: the dialog simply stays open.
 */
#include "views/mode_home/name_registration.h"

#include "framework/alerts.h"
#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/key_files.h"
#include "framework/push.h"
#include "services/buttons.h"
#include "services/windows.h"
#include "views/mode_home/account.h"
#include "wire/utf8.h"

namespace pebpeb::mode_home {
namespace {

constexpr int longestName = 10;

class NameRegistration {
public:
    // The dialog is a group inside the owner, so submit() can delete it while the object lives on
    // in the owner to receive the answers.
    NameRegistration(Game& game, Node owner, Callback enterAgain)
        : game_(game), owner_(owner), dialog_(owner.addGroup()), enterAgain_(std::move(enterAgain)) {}

    void open() {
        game_.loading.stopFunc();
        // Holds the indicator off in every frame while the dialog is open, whoever starts it.
        waiting_ = owner_.everyFrame([this] { game_.loading.stopFunc(); });
        addCover(dialog_, 150);
        addLargeWindow(dialog_, 200);
        setImage(dialog_, "image/ui/name.png").at(160, 135).scaled(0.4);
        addField();
        addSpeechBelow(dialog_, game_.text(Text::NamePrompt), {220, 255});
        okbutton_ = addButton(game_, dialog_, "image/ui/ok.png", {160, 215}, [this] {
            // While the dialog waits for a name, the indicator stops again in the next frame.
            game_.loading.playFunc();
            game_.sound.play(se::crick);
            submit();
        });
        okbutton_.setColor(colors::disabled);
    }

private:
    void addField() {
        const auto onInput = [this](Editing editing, const std::string& text) { follow(editing, text); };
        game_.platform.dialogs.openTextField(
            dialog_,
            {.frame = {50, 160, 220, 32}, .color = colors::darkRed, .keyboard = Keyboard::Url, .onInput = onInput});
    }

    void follow(Editing editing, const std::string& text) {
        // Kept up to date here because submit() does not read the text field itself.
        name_ = text;
        // Only the colour changes. A grey button still answers a tap, and submit() turns the empty
        // name away.
        okbutton_.setColor(name_.empty() ? colors::disabled : colors::white);
        if (editing == Editing::Submitted) game_.platform.dialogs.dropKeyboardFocus();
    }

    void submit() {
        // In the simulator the test ID replaces whatever has been typed.
        const std::string name = game_.isSimulator ? game_.setting.testID : name_;
        if (name.empty()) return;

        game_.platform.dialogs.dropKeyboardFocus();
        // Counts characters, not bytes: ten kana are accepted although they take 30 bytes in
        // UTF-8, and an eleventh is refused.
        if (wire::utf8len(name) > longestName) {
            return showNotice(game_, Text::InputError, Text::AtMostTenCharacters, leave());
        }
        del(dialog_);
        // Has to come before the indicator starts, or the next frame would stop it while the name
        // is being saved.
        waiting_.cancel();
        game_.loading.playFunc();
        saveDB(game_, {.table = wire::Table::masters, .values = {{"oudid", installId(game_.platform)}, {"name", name}}},
               owner_.whileAlive([this](const BackendAnswer& answer) { readBack(answer); }));
    }

    void readBack(const BackendAnswer& saved) {
        if (saved.isError) return showNetworkError(game_, leave());
        // A successful save is not enough: the game takes over the account as the back end returns
        // it, not the name that was typed.
        loadAccount(game_, owner_.whileAlive([this](const BackendAnswer& answer) { confirm(answer); }));
    }

    void confirm(const BackendAnswer& answer) const {
        if (!adoptAccount(game_, answer)) return showNetworkError(game_, leave());
        // MASTERS is read only here, after adoptAccount() has succeeded.
        dataSaveSys(game_.platform, "name", game_.MASTERS->name);
        showAlert(game_, {game_.text(Text::Confirmation), game_.text(Text::NameRegistered), {"ＯＫ"}},
                  [onButton = leave()](int) { onButton(); });
    }

    /// What the button of each of its alerts does.
    Callback leave() const {
        return owner_.whileAlive([this] {
            game_.loading.stopFunc();
            enterAgain_();
        });
    }

    Game& game_;
    Node owner_;
    Node dialog_;
    Callback enterAgain_;
    Node okbutton_;
    std::string name_;
    /// While the player is asked for a name.
    Timer waiting_;
};

} // namespace

void openNameRegistration(Game& game, Node textGroup, Callback enterAgain) {
    const Node owner = textGroup.addGroup();
    owner.own<NameRegistration>(game, owner, std::move(enterAgain))->open();
}

} // namespace pebpeb::mode_home

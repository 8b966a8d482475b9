/*
 * Writes a centred block of notice lines, with the part for minors only where `otherStore` is not
 * set, and goes to the title when a touch ends.
 */
#include "views/mode_title_message.h"

#include "framework/display.h"
#include "framework/game.h"

namespace pebpeb {
namespace {

using Lines = std::vector<std::optional<Text>>;

constexpr auto blank = std::nullopt;
constexpr double lineHeight = 15;

Lines noticeLines(bool sellsDiamonds) {
    const Lines warning{Text::UninstallHeading, blank, Text::UninstallLine1, Text::UninstallLine2};
    if (!sellsDiamonds) return warning;

    Lines lines{Text::MinorsHeading,
                blank,
                Text::MinorsLine1,
                Text::MinorsLine2,
                Text::MinorsLine3,
                Text::MinorsLine4,
                Text::MinorsLine5,
                blank,
                blank};
    lines.insert(lines.end(), warning.begin(), warning.end());
    return lines;
}

} // namespace

void ModeTitleMessage::init(const Post&) {
    const Lines lines = noticeLines(!game.setting.otherStore);
    // Four lines take 4 * 15 = 60, so y starts 30 above the centre and the lines stand at -15, 0,
    // 15 and 30 from it. A blank line moves y but draws nothing.
    double y = screen.centre().y - static_cast<double>(lines.size()) * lineHeight / 2;
    for (const std::optional<Text>& line : lines) {
        y += lineHeight;
        if (line) drawText(gameGroup, game.text(*line), {.size = 15}).at(screen.centre().x, y);
    }
}

void ModeTitleMessage::touch(const Touch& event) {
    if (event.phase == Phase::Ended) game.gm.setView(ViewId::mode_title);
}

} // namespace pebpeb

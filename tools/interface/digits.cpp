#include "families.h"
#include "materials.h"

namespace pebpeb::art {
namespace {

using namespace palette;

struct Font {
    std::string prefix;
    Canvas canvas;
    /// The characters that it has besides the ten digits.
    std::string signs;
    Colour top;
    Colour bottom;
};

void drawFont(Portfolio& portfolio, const Font& font) {
    const double height = font.canvas.height;
    const Lettering style{.size = height * 0.93,
                          .paint = linear({{0.3, font.top}, {0.8, font.bottom}}),
                          .outline = height * 0.068,
                          .lip = height * 0.035,
                          .weight = 0.055};
    const Point centre{font.canvas.centre().x, (height - style.lip) / 2};
    for (const char character : "0123456789" + font.signs)
        portfolio.add("image/font/" + font.prefix + character, font.canvas,
                      letter(std::string(1, character), centre, style));
}

void drawCountdown(Portfolio& portfolio) {
    const Canvas canvas{96, 128, true};
    int number = 1;
    for (const Colour colour : {red, gold, green}) {
        const std::string digit = std::to_string(number++);
        portfolio.add("image/font/t" + digit, canvas, headline(digit, {48, 61}, 112, colour));
    }
}

} // namespace

void drawDigits(Portfolio& portfolio) {
    const Font fonts[] = {
        {"book", {30, 40}, "", white, cream},
        {"combo", {30, 40}, "", lighter(yellow, 0.6), gold},
        {"+", {26, 34, true}, "+", lighter(yellow, 0.5), mix(orange, gold, 0.4)},
        {"-", {26, 34}, "", lighter(ice, 0.6), blue},
        {"", {22, 30, true}, "+", white, white},
        {"shop_", {22, 30}, "-", white, ice},
        {"shop_l_", {30, 40}, "-", white, ice},
    };
    for (const Font& font : fonts) drawFont(portfolio, font);
    drawCountdown(portfolio);
}

} // namespace pebpeb::art

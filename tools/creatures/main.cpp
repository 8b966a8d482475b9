// Draws every creature in each frame that its record names, and the window's icon.

#include "cast.h"
#include "catalogue/chara_data.h"

#include <filesystem>
#include <set>

namespace pebpeb::art {
namespace {

/// No record names a later frame than this.
constexpr int lastFrame = 6;

// The extension is cut from charaImage's path, so drawFrames and drawIcon name a drawing in the
// same way. Returning the path as a std::string relies on its implicit conversion, which exists
// where native paths are made of char.
std::string drawingOf(int no, int frame) {
    return std::filesystem::path(charaImage(no, frame)).replace_extension();
}

void drawFrames(Portfolio& portfolio, const Portrait& portrait, const std::vector<std::string>& paths) {
    const std::set<std::string> wanted(paths.begin(), paths.end());
    for (int frame = 1; frame <= lastFrame; ++frame) {
        // Frames are drawn in rising order whatever the order of paths. A path that matches none
        // of frames 1 to 6 is passed over without an error, and a repeated one is drawn once.
        if (!wanted.contains(charaImage(portrait.no, frame))) continue;
        const Figure figure{portrait.no, frame};
        const Canvas canvas = figure.canvas();
        portfolio.add(drawingOf(portrait.no, frame), canvas, at(canvas.centre(), portrait.draw(figure)));
    }
}

void drawCreatures(Portfolio& portfolio) {
    for (const auto family :
         {basicKinds, animals, waterLife, plants, dishes, sweets, metalwork, legends, elements, festivals}) {
        for (const Portrait& portrait : family()) drawFrames(portfolio, portrait, charaData(portrait.no).file);
    }
    // This pass reads fileB instead of file and draws with burst, still under fireworksNo, so its
    // names must differ from those already added for that number.
    drawFrames(portfolio, {fireworksNo, burst}, charaData(fireworksNo).fileB);
}

void drawIcon(Portfolio& portfolio) {
    const Canvas canvas{256, 256};
    const Svg tile = outlined(rectangle(canvas.box().inset(8), 56), vertical(palette::yellow, palette::orange), 8);
    portfolio.add("image/icon", canvas, tile + embedded(drawingOf(1, 2), canvas.box().inset(6).moved(0, 12)));
}

} // namespace
} // namespace pebpeb::art

int main(int argc, char** argv) {
    using namespace pebpeb::art;
    return runGenerator(argc, argv, [](Portfolio& portfolio) {
        drawCreatures(portfolio);
        drawIcon(portfolio);
    });
}

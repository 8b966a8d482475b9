// Draws the interface: buttons, plates, digits and effects.

#include "art/portfolio.h"

int main(int argc, char** argv) {
    using namespace pebpeb::art;
    return runGenerator(argc, argv, [](Portfolio& portfolio) {
        const Canvas canvas{8, 8};
        portfolio.add("image/ui/white", canvas, fill(rectangle(canvas.box()), palette::white));
    });
}

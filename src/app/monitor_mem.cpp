/*
 * Reads the memory figures on every frame and redraws them as two lines of text, in a group of
 * their own on the root.
 */
#include "app/monitor_mem.h"

#include "framework/display.h"
#include "framework/game.h"

#include <fmt/core.h>

namespace pebpeb {
namespace {

void addLine(Node group, std::string text, double top) {
    const Node line = drawText(group, std::move(text), {12, {255, 50, 50, 200}});
    placeLeft(line, 5, top + line.height() / 2);
}

} // namespace

void monitorMem(Game& game) {
    const Node group = game.engine.root().addGroup();
    group.everyFrame([group, &system = game.platform.system] {
        const MemoryUse use = system.memoryUse();
        const double textureMegabytes = static_cast<double>(use.textureBytes) / 1e6;
        allDelete(group.toFront());
        // The units differ: 2,048,000 bytes would read 2000 in this line, divided by 1024, but
        // 2.048 in the next, divided by a million.
        addLine(group, fmt::format("MemUsage: {}", use.processBytes / 1024), 425);
        addLine(group, fmt::format("TexMem:   {:.14g} _ {}", textureMegabytes, use.largestTextureSize), 438);
    });
}

} // namespace pebpeb

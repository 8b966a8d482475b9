#include "desktop/drawing/texture_cache.h"

#include <algorithm>

namespace pebpeb::desktop {

const Texture& TextureCache::get(const std::string& name, const std::function<Texture()>& make) {
    const auto [entry, isNew] = entries_.try_emplace(name);
    entry->second.lastFrame = frame_;
    if (isNew) {
        entry->second.texture = make();
        bytes_ += entry->second.texture.bytes();
        // At once, or a frame that loads a whole view would hold both that and a full cache.
        trim();
    }
    return entry->second.texture;
}

void TextureCache::endFrame() {
    trim();
    ++frame_;
}

void TextureCache::trim() {
    while (bytes_ > budget_) {
        const auto oldest = std::ranges::min_element(entries_, {}, [](auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame_) break;
        bytes_ -= oldest->second.texture.bytes();
        entries_.erase(oldest);
    }
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

} // namespace pebpeb::desktop

#pragma once

#include "desktop/drawing/texture.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace pebpeb::desktop {

/// Textures by name. Beyond its budget it drops those unused the longest, but never one of the present frame.
class TextureCache {
public:
    explicit TextureCache(std::int64_t budgetBytes) : budget_(budgetBytes) {}

    /// Good until the frame ends.
    const Texture& get(const std::string& name, const std::function<Texture()>& make);
    void endFrame();
    void clear();

    std::int64_t bytes() const { return bytes_; }

private:
    struct Entry {
        Texture texture;
        std::int64_t lastFrame = 0;
    };

    void trim();

    std::int64_t budget_;
    std::int64_t bytes_ = 0;
    std::int64_t frame_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace pebpeb::desktop

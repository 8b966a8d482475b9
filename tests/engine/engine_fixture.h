#pragma once

#include "engine/engine.h"
#include "engine/stage.h"

#include <gmock/gmock.h>

namespace pebpeb {

/// Every picture is 40 by 20, but for the one called "missing". Every byte of text is a square.
class PlainMetrics : public Metrics {
    std::optional<Size> pictureSize(const std::string& path) override {
        return path == "missing" ? std::nullopt : std::optional{Size{40, 20}};
    }
    Size letteringSize(const Lettering& lettering) override {
        return {lettering.size * static_cast<double>(lettering.text.size()), lettering.size};
    }
};

class EngineFixture : public testing::Test {
protected:
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.step();
    }
    int frame() const { return static_cast<int>(engine.now() / frameTime); }

    /// A callback that adds the present frame's number to `frames`.
    Callback noteFrame() {
        return [this] { frames.push_back(frame()); };
    }

    PlainMetrics metrics;
    Engine engine{metrics, 1};
    Node root = engine.root();
    std::vector<int> frames;
};

} // namespace pebpeb

#pragma once

#include "desktop/asset_folder.h"
#include "desktop/drawing/font.h"

namespace pebpeb::desktop {

/// The measures of the real pictures and the real font. It needs no window.
class AssetMetrics : public Metrics {
public:
    /// `language` is the device's UI language, which chooses the forms of the characters.
    AssetMetrics(AssetFolder assets, std::string_view language) : assets_(std::move(assets)), font_(language) {}

    std::optional<Size> pictureSize(const std::string& path) override { return assets_.pictureSize(path); }
    Size letteringSize(const Lettering& lettering) override { return font_.measure(lettering); }

    const AssetFolder& assets() const { return assets_; }
    Font& font() { return font_; }

private:
    AssetFolder assets_;
    Font font_;
};

} // namespace pebpeb::desktop

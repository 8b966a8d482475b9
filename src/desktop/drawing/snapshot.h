#pragma once

#include "desktop/drawing/asset_metrics.h"
#include "engine/engine.h"

namespace pebpeb::desktop {

/// Saves the engine's frame at 640 x 960 (or `pixelsPerUnit` times the screen), or the part of it that `top` covers
/// with nothing else drawn. The file is a JPEG when its name ends in ".jpg" or ".jpeg" and otherwise a PNG. It needs no
/// window.
bool saveSnapshot(const Engine& engine, AssetMetrics& metrics, const std::filesystem::path& file, Node top = {},
                  double pixelsPerUnit = 2);

} // namespace pebpeb::desktop

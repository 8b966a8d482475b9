/*
 * Maps the game's asset paths to files on disk and reads a picture's size from its PNG header,
 * without decoding the picture. A file that fails the header check is reported through the
 * callback.
 */
#include "desktop/asset_folder.h"

#include <array>
#include <fstream>
#include <string_view>

namespace pebpeb::desktop {
namespace {

/// How every PNG file begins. The width and the height follow.
constexpr std::string_view pngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

double bigEndian(std::string_view bytes) {
    double number = 0;
    // The cast keeps bytes above 0x7f from counting as negative where char is signed. The bytes 0,
    // 0, 1, 64 give 1 * 256 + 64 = 320.
    for (const char byte : bytes) number = number * 256 + static_cast<unsigned char>(byte);
    return number;
}

} // namespace

std::filesystem::path AssetFolder::file(const std::string& path) const {
    return (path.find("image/document/") == path.npos ? root_ : documents_) / path;
}

std::filesystem::path AssetFolder::sharpestFile(const std::string& path) const {
    const std::filesystem::path plain = file(path);
    const auto twin = plain.parent_path() / (plain.stem().string() + "@2x" + plain.extension().string());
    // Given an error code, exists() answers false on failure instead of throwing, and the plain
    // file is used.
    std::error_code unreadable;
    return std::filesystem::exists(twin, unreadable) ? twin : plain;
}

std::optional<Size> AssetFolder::pictureSize(const std::string& path) const {
    std::array<char, pngOpening.size() + 8> bytes{};
    const std::string_view header{bytes.data(), bytes.size()};
    // A file shorter than these 24 bytes fails the read and counts as missing too.
    if (!std::ifstream{file(path), std::ios::binary}.read(bytes.data(), bytes.size()) ||
        !header.starts_with(pngOpening)) {
        reportMissing(path);
        return std::nullopt;
    }
    const std::string_view measures = header.substr(pngOpening.size());
    return Size{bigEndian(measures.substr(0, 4)), bigEndian(measures.substr(4))};
}

} // namespace pebpeb::desktop

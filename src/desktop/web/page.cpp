/*
 * Writes a page out as a string of bytes and reads it back. Packer and Unpacker mirror one
 * another: plain values are copied as they lie in memory, strings and lists follow their length,
 * and links and pictures go part by part. The bytes carry neither names nor types, so pack() and
 * unpack() must list the same members in the same order.
 */
#include "desktop/web/page.h"

namespace pebpeb::desktop {
namespace {

template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

struct Packer {
    void put(const Plain auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void put(const std::string& text) {
        // The length goes first, as the text has no end mark: "abc" takes 11 bytes where
        // std::size_t has 8.
        put(text.size());
        bytes += text;
    }
    void put(const Page::Link& link) { putAll(link.area, link.url); }
    // The contents are written in place of the pointer, which would mean nothing in another
    // process.
    void put(const std::shared_ptr<const Picture>& picture) { putAll(picture->path, picture->size, picture->pixels); }
    template <class T>
    void put(const std::vector<T>& list) {
        put(list.size());
        for (const T& each : list) put(each);
    }
    void putAll(const auto&... values) { (put(values), ...); }

    std::string bytes;
};

struct Unpacker {
    void take(Plain auto& value) { bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&value), sizeof value)); }
    void take(std::string& text) {
        const std::size_t length = count();
        text = bytes.substr(0, length);
        // substr() stops at the end of the bytes, so what was really taken is dropped, not the
        // stated length.
        bytes.remove_prefix(text.size());
    }
    void take(Page::Link& link) { takeAll(link.area, link.url); }
    void take(std::shared_ptr<const Picture>& picture) {
        Picture read;
        takeAll(read.path, read.size, read.pixels);
        picture = std::make_shared<Picture>(std::move(read));
    }
    template <class T>
    void take(std::vector<T>& list) {
        list.resize(count());
        for (T& each : list) take(each);
    }
    void takeAll(auto&... values) { (take(values), ...); }

    std::size_t count() {
        std::size_t number = 0;
        take(number);
        return number;
    }

    std::string_view bytes;
};

} // namespace

std::string pack(const Page& page) {
    Packer packer;
    packer.putAll(page.height, page.background, page.marks, page.texts, page.pictures, page.links, page.wanted);
    return std::move(packer.bytes);
}

Page unpack(std::string_view bytes) {
    Page page;
    Unpacker{bytes}.takeAll(page.height, page.background, page.marks, page.texts, page.pictures, page.links,
                            page.wanted);
    return page;
}

} // namespace pebpeb::desktop

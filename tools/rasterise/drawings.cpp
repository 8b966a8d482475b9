/*
 * Reads SVG files into a map and makes a drawing self-contained by writing the drawings it embeds
 * into its text. `readDrawings` has to load the whole map first, since `assemble` looks up
 * embedded drawings there by name. `assemble` checks the references inside the drawing, then
 * `expand` replaces its `<image>` tags one by one, expanding each guest before inserting it.
 * Everything works by searching the text, not by parsing XML, so the sources must keep to plain
 * forms such as double-quoted attributes. Failures are thrown as exceptions.
 */
#include "drawings.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pebpeb::rasterise {
namespace {

constexpr auto nowhere = std::string::npos;
// The outermost drawing has depth 0, so eight levels below it are allowed. A drawing that embeds
// itself, directly or through others, ends at this limit too.
constexpr int deepestEmbedding = 8;

/// The value of an attribute of the tag, or "" where it has none.
std::string attribute(std::string tag, const std::string& name) {
    // Line breaks and tabs become spaces so that the name can be searched with a space before it.
    // That space keeps `width` from matching inside `stroke-width`. The tag is a copy, so the
    // caller's text stays as it was.
    for (char& letter : tag)
        if (letter == '\n' || letter == '\t') letter = ' ';
    const std::string opening = " " + name + "=\"";
    const std::size_t found = tag.find(opening);
    if (found == nowhere) return {};
    const std::size_t start = found + opening.size();
    return tag.substr(start, tag.find('"', start) - start);
}

// `start` may be the result of a failed search: looking for the end from there fails as well, and
// this throws. The tag ends at the first `>`, so attribute values must not contain one.
std::string tagAt(const std::string& text, std::size_t start) {
    const std::size_t end = text.find('>', start);
    if (end == nowhere) throw std::runtime_error("a tag is missing or not closed");
    return text.substr(start, end + 1 - start);
}

std::string rootTag(const std::string& text) {
    return tagAt(text, text.find("<svg"));
}

std::string insideRoot(const std::string& text) {
    // `rootTag` throws if there is no root, so the sum is used only when the search succeeded. The
    // last `</svg>` is the root's own, since embedded drawings bring nested ones.
    const std::size_t start = text.find("<svg") + rootTag(text).size();
    return text.substr(start, text.rfind("</svg>") - start);
}

/// Those of the named attributes that the tag has, ready to go into another.
std::string copyAttributes(const std::string& tag, std::initializer_list<const char*> names) {
    std::string copied;
    for (const char* name : names)
        if (const std::string value = attribute(tag, name); !value.empty())
            copied += fmt::format(R"( {}="{}")", name, value);
    return copied;
}

/// Keeps an embedded drawing's ids apart from those of its host.
std::string withIdPrefix(std::string text, const std::string& prefix) {
    // Definitions and references get the same prefix and so still match: with `e1-`, `id="a"`
    // becomes `id="e1-a"` and `url(#a)` becomes `url(#e1-a)`.
    for (const std::string_view lead : {" id=\"", "url(#", "href=\"#"})
        for (std::size_t at = text.find(lead); at != nowhere; at = text.find(lead, at + 1))
            text.insert(at + lead.size(), prefix);
    return text;
}

// Runs on the text before anything is embedded, so a drawing can't refer to an id that exists just
// inside a guest. An id ends at the closing bracket or quote, whichever comes first.
void checkReferences(const std::string& text) {
    for (const std::string_view lead : {"url(#", "href=\"#"})
        for (std::size_t at = text.find(lead); at != nowhere; at = text.find(lead, at + 1)) {
            const std::size_t start = at + lead.size();
            const std::string id = text.substr(start, text.find_first_of(")\"", start) - start);
            if (text.find("id=\"" + id + '"') == nowhere) throw std::runtime_error("nothing has the id #" + id);
        }
}

/// What takes the place of the `<image>` tag `image`.
std::string embed(const std::string& image, const std::string& guest) {
    const std::string root = rootTag(guest);
    std::string viewBox = attribute(root, "viewBox");
    // Without a viewBox the guest's own size serves as one, for example `0 0 40 20`, so that it
    // scales when the `<image>` asks for another size.
    if (viewBox.empty()) viewBox = fmt::format("0 0 {} {}", attribute(root, "width"), attribute(root, "height"));
    // Width and height are taken from the same tag. An `<image>` without a width gets both from
    // the guest, even if it states a height.
    const std::string& sized = attribute(image, "width").empty() ? root : image;

    // The guest's root tag is dropped, so the paint attributes its contents inherit move to the
    // nested `<svg>`. The `<image>`'s own id goes on the group without a prefix, so the host's
    // references to it still hold.
    return fmt::format(R"(<g{}><svg{}{}{} viewBox="{}">{}</svg></g>)",
                       copyAttributes(image, {"id", "transform", "opacity", "filter", "clip-path", "mask"}),
                       copyAttributes(image, {"x", "y", "preserveAspectRatio"}),
                       copyAttributes(sized, {"width", "height"}),
                       copyAttributes(root, {"fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin"}),
                       viewBox, insideRoot(guest));
}

std::string expand(std::string text, const Drawings& all, int depth) {
    if (depth > deepestEmbedding) throw std::runtime_error("drawings embed one another without end");

    int count = 0;
    // The search resumes at the replacement itself. That is harmless, since the guest was fully
    // expanded and has no `<image` left.
    for (std::size_t at = text.find("<image"); at != nowhere; at = text.find("<image", at)) {
        const std::string image = tagAt(text, at);
        const std::string href = attribute(image, "href");
        // The name is the href without its extension, `parts/eye.svg` giving `parts/eye`. It is
        // not resolved against the host's own folder.
        const auto guest = all.find(href.substr(0, href.rfind(".svg")));
        if (guest == all.end()) throw std::runtime_error(fmt::format("there is no drawing \"{}\" to embed", href));

        // The count gives each embedding its own prefix, so the same guest can appear twice
        // without clashing ids. Deeper levels stack them, as in `e2-e1-a`.
        const std::string prefix = fmt::format("e{}-", ++count);
        text.replace(at, image.size(), embed(image, withIdPrefix(expand(guest->second.text, all, depth + 1), prefix)));
    }
    return text;
}

} // namespace

bool Drawing::wantsTwin() const {
    return text.find(R"(data-twin="2x")") != nowhere;
}

Drawings readDrawings(const std::vector<std::string>& folders) {
    Drawings drawings;
    for (const std::string& folder : folders)
        for (const std::filesystem::path& path : std::filesystem::recursive_directory_iterator(folder)) {
            if (path.extension() != ".svg") continue;
            std::ostringstream text;
            text << std::ifstream(path).rdbuf();
            // `emplace` leaves an existing entry alone and returns it, so the message can name
            // both files. The key leaves out the folder, so files in different folders can
            // collide.
            const auto [place, isNew] =
                drawings.emplace(path.lexically_relative(folder).replace_extension(), Drawing{path, text.str()});
            if (!isNew) throw std::runtime_error(path.string() + ": has the same name as " + place->second.file);
        }
    return drawings;
}

std::string assemble(const Drawing& drawing, const Drawings& all) {
    checkReferences(drawing.text);
    return expand(drawing.text, all, 0);
}

} // namespace pebpeb::rasterise

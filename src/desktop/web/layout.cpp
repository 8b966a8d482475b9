/*
 * Turns the HTML of a page into marks, links and a list of missing files by running litehtml over
 * it once. litehtml calls back into one Typesetter to measure words, find files and draw; the
 * drawing goes through a PageCanvas into the very Page that run() gives back. Files come from the
 * source alone, and web addresses that are not among them are noted as wanted. Parsing, rendering,
 * drawing and the search for links must follow in this order, as each needs what the one before
 * has worked out.
 */
#include "desktop/web/layout.h"

#include "desktop/drawing/font.h"
#include "desktop/drawing/line_breaks.h"
#include "desktop/unicode.h"
#include "desktop/web/address.h"
#include "desktop/web/default_styles.h"
#include "desktop/web/page_canvas.h"

#include <SDL_image.h>
#include <litehtml/litehtml.h>

#include <cmath>
#include <utility>

namespace pebpeb::desktop {
namespace {

namespace lh = litehtml;

constexpr int largestFont = 160;
constexpr int longestPictureSide = 2048;
/// For all the pictures of a page together.
constexpr int mostPixels = longestPictureSide * longestPictureSide;
constexpr int mostStyleSheets = 32;

Rect toRect(const lh::position& place) {
    return {1.0 * place.x, 1.0 * place.y, 1.0 * place.width, 1.0 * place.height};
}

Color toColor(const lh::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

PageCanvas::Radii toRadii(const lh::border_radiuses& r) {
    return {1.0 * r.top_left_x, 1.0 * r.top_right_x, 1.0 * r.bottom_right_x, 1.0 * r.bottom_left_x};
}

PageCanvas::Edge toEdge(const lh::border& border) {
    // The styles none and hidden come first in litehtml's order, so both give an edge without
    // width, whatever width the page states.
    return {border.style > lh::border_style_hidden ? border.width : 0.0, toColor(border.color)};
}

/// Where the first copy of a repeated picture begins, so that one copy begins at `anchor` and none is missing from
/// `start` on.
double firstTile(double anchor, double start, double length) {
    // With an anchor of 50, a start of 35 and a length of 20, the quotient 0.75 is rounded up to 1
    // and the first copy begins at 30. An anchor of 10 gives -1.25, rounded up to -1, and again
    // 30. The length must not be 0.
    return anchor - std::ceil((anchor - start) / length) * length;
}

/// What litehtml asks of its surroundings, answered for one layout of one page.
class Typesetter final : public lh::document_container {
public:
    // The source is held by reference and must outlive the Typesetter.
    Typesetter(const PageSource& source, Size viewport, const std::string& language)
        : source_(source), viewport_(viewport), font_(language), base_(source.url) {}
    virtual ~Typesetter() = default;

    Page run() {
        lh::context context;
        context.load_master_stylesheet(defaultStyles);
        const lh::document::ptr document = lh::document::createFromUTF8(source_.html.c_str(), this, &context);
        document->render(static_cast<int>(viewport_.width));
        document->draw(0, 0, 0, nullptr);
        page_.height = document->height();
        // Elements have their places only after render(), so links are gathered last.
        for (const lh::element::ptr& anchor : document->root()->select_all("a[href]")) {
            addLink(*anchor, addressOf(anchor->get_attr("href")));
        }
        // The page is moved out while canvas_ still refers to page_, so run() is meant for one
        // call per Typesetter.
        return std::move(page_);
    }

    // Text. There is one typeface, whatever the page asks for.

    lh::uint_ptr create_font(const char*, int size, int weight, lh::font_style, unsigned decoration,
                             lh::font_metrics* metrics) override {
        // The size is held between 1 and 160 before anything is derived from it. Ascent and
        // descent add up to the height, because the descent is whatever the size leaves over.
        size = std::clamp(size, 1, largestFont);
        metrics->height = lh::round_d(size * Font::linePitch);
        metrics->ascent = size;
        metrics->descent = metrics->height - size;
        metrics->x_height = size / 2;
        // There are two weights to draw with: 600 and above is bold, all below is plain.
        styles_.push_back({1.0 * size, weight >= 600, decoration});
        return styles_.size();
    }

    int text_width(const char* text, lh::uint_ptr font) override {
        // The handle must be one that create_font gave. For 0 the subtraction wraps round to the
        // largest index and at() throws.
        return lh::round_d(font_.widthOf(showableCharacters(text), styles_.at(font - 1).size));
    }

    void draw_text(lh::uint_ptr, const char* text, lh::uint_ptr font, lh::web_color color,
                   const lh::position& place) override {
        const TextStyle& style = styles_.at(font - 1);
        const Rect area = toRect(place);
        canvas_.write(text, area, style.size, style.bold, toColor(color));
        // Draws a line one unit thick, its height given as a share of the font size from the top
        // of the text. At size 16 an underline lies 17.92 down and a line through the text 9.92.
        const auto rule = [&](double height) {
            canvas_.fill({area.left, area.top + height * style.size, area.width, 1}, toColor(color));
        };
        if (style.decoration & lh::font_decoration_underline) rule(1.12);
        if (style.decoration & lh::font_decoration_linethrough) rule(0.62);
    }

    /// Lines break between the words given here, so they break as the game's own texts do.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        std::u32string word;
        // The exchange empties the word as it is handed over, so a second call in a row, as after
        // two spaces, does nothing.
        const auto endWord = [&] {
            if (!word.empty()) onWord(toUtf8(std::exchange(word, {})).c_str());
        };
        for (const char32_t character : showableCharacters(text)) {
            const bool isSpace = character == ' ' || character == '\n';
            // A space ends the word before it and is reported by itself. Elsewhere the word ends
            // where a break is allowed, and the character then begins the next one. The check for
            // an empty word must come first, since back() needs a character.
            if (isSpace || (!word.empty() && mayBreakBetween(word.back(), character))) endWord();
            if (isSpace) {
                onSpace(character == ' ' ? " " : "\n");
            } else {
                word += character;
            }
        }
        endWord();
    }

    void transform_text(lh::tstring& text, lh::text_transform transform) override {
        for (char& byte : text) {
            // Capitalizing shares the upper case function and stops after the first byte.
            const auto change = transform == lh::text_transform_lowercase ? SDL_tolower : SDL_toupper;
            // Where char is signed, the bytes of characters beyond ASCII are negative and stay as
            // they are, which keeps the UTF-8 intact.
            if (byte > 0) byte = static_cast<char>(change(byte));
            if (transform == lh::text_transform_capitalize) break;
        }
    }

    // 12 points make 16 pixels, which agrees with the 96 pixels to the inch given in
    // get_media_features.
    int pt_to_px(int points) const override { return lh::round_d(points * 4.0 / 3); }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // Boxes.

    void draw_background(lh::uint_ptr, const lh::background_paint& background) override {
        // The root's color becomes that of the whole page and takes up no mark.
        if (background.is_root) {
            page_.background = toColor(background.color);
        } else {
            canvas_.fill(toRect(background.clip_box), toColor(background.color), toRadii(background.border_radius));
        }
        // The picture comes after the color, so that it lies on top of it.
        if (const auto picture = pictureAt(background.image, background.baseurl.c_str())) tile(*picture, background);
    }

    void draw_borders(lh::uint_ptr, const lh::borders& borders, const lh::position& place, bool) override {
        canvas_.outline(toRect(place),
                        {toEdge(borders.top), toEdge(borders.right), toEdge(borders.bottom), toEdge(borders.left)},
                        toRadii(borders.radius));
    }

    void draw_list_marker(lh::uint_ptr, const lh::list_marker& marker) override {
        // A radius as wide as the marker is cut to half the box by fill(), so a 6 by 6 marker
        // becomes a disc of radius 3.
        const double radius = marker.marker_type == lh::list_style_type_square ? 0 : marker.pos.width;
        canvas_.fill(toRect(marker.pos), toColor(marker.color), {radius, radius, radius, radius});
    }

    // Each clip is narrowed by the ones around it and holds until its del_clip(). Rounded corners
    // are not kept: the clip is a plain rectangle.
    void set_clip(const lh::position& place, const lh::border_radiuses&, bool, bool) override {
        canvas_.pushClip(toRect(place));
    }
    void del_clip() override { canvas_.popClip(); }

    void get_client_rect(lh::position& client) const override {
        client = {0, 0, static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
    }

    void get_media_features(lh::media_features& media) const override {
        media.type = lh::media_type_screen;
        media.width = media.device_width = static_cast<int>(viewport_.width);
        media.height = media.device_height = static_cast<int>(viewport_.height);
        media.color = 8;
        media.resolution = 96;
    }

    // Files.

    void set_base_url(const char* url) override { base_ = addressOf(url ? url : ""); }

    // `base` comes in as the address that `url` is relative to and goes out as the sheet's own, so
    // that references inside the sheet are resolved against the sheet. From the 33rd import on,
    // `text` is left as it came.
    void import_css(lh::tstring& text, const lh::tstring& url, lh::tstring& base) override {
        base = addressOf(url, base.c_str());
        // Sheets may import one another in a circle.
        if (++styleSheets_ <= mostStyleSheets) text = file(base);
    }

    // The result is kept in pictures_, where get_image_size() and draw_background() find it again.
    // A picture that is missing is noted as wanted here already.
    void load_image(const char* url, const char* base, bool) override { pictureAt(url, base); }

    void get_image_size(const char* url, const char* base, lh::size& size) override {
        const auto picture = pictureAt(url, base);
        // The index stays good although the canvas adds ring pictures to the same list, because
        // pictures are appended and none is taken out.
        size.width = picture ? static_cast<int>(page_.pictures[*picture]->size.width) : 0;
        size.height = picture ? static_cast<int>(page_.pictures[*picture]->size.height) : 0;
    }

    // Of no use to a page that is laid out once and then only looked at.

    void delete_font(lh::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const lh::document::ptr&, const lh::element::ptr&) override {}
    void on_anchor_click(const char*, const lh::element::ptr&) override {}
    void get_language(lh::tstring&, lh::tstring&) const override {}
    lh::element::ptr create_element(const char*, const lh::string_map&, const lh::document::ptr&) override {
        return {};
    }

private:
    struct TextStyle {
        double size;
        bool bold;
        unsigned decoration;
    };

    // The reference is taken by value, so trimming leaves the caller's text alone. A base that is
    // null or empty gives way to the page's own.
    std::string addressOf(std::string reference, const char* base = nullptr) const {
        lh::trim(reference);
        return resolveAddress(base && *base ? base : base_, reference);
    }

    /// Empty for a file that is not there, which the page then wants.
    std::string_view file(const std::string& url) {
        // An empty entry counts as found, so a file that failed is not wanted again. The view
        // points into source_.files and is good as long as that is unchanged.
        if (const auto found = source_.files.find(url); found != source_.files.end()) return found->second;
        if (isWebAddress(url)) page_.wanted.push_back(url);
        return {};
    }

    std::optional<std::size_t> pictureAt(const std::string& reference, const char* base) {
        if (reference.empty()) return std::nullopt;
        // Each address is decoded once at most. A failure is kept too, as an empty entry, so
        // pictures used many times are charged to the pixel allowance once.
        const auto [entry, isNew] = pictures_.try_emplace(addressOf(reference, base));
        if (isNew) entry->second = decode(file(entry->first));
        return entry->second;
    }

    std::optional<std::size_t> decode(std::string_view bytes) {
        if (bytes.empty()) return std::nullopt;
        // SDL reads from the bytes in place without copying them, and the closing 1 has it free
        // the stream whether or not the picture loads.
        const Owned<SDL_Surface> read{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)};
        // The sides are checked before they are multiplied: 2048 by 2048 is 4194304 pixels, so
        // both the count and its fourfold below fit an int.
        if (!read || std::max(read->w, read->h) > longestPictureSide) return std::nullopt;
        const int count = read->w * read->h;
        // This format puts the bytes in the order red, green, blue, alpha on every machine. At
        // four bytes a pixel the rows follow one another without gaps, so 4 * count bytes are the
        // whole picture.
        const Owned<SDL_Surface> picture{SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0)};
        if (!picture || count == 0 || count > pixelsLeft_) return std::nullopt;
        // Only a picture that is taken in uses up the allowance. After one of 2048 by 1024,
        // 2097152 pixels are left for the rest of the page.
        pixelsLeft_ -= count;
        return canvas_.addPicture({1.0 * read->w, 1.0 * read->h},
                                  {static_cast<const char*>(picture->pixels), static_cast<std::size_t>(4 * count)});
    }

    void tile(std::size_t picture, const lh::background_paint& background) {
        const Rect one = toRect(
            {background.position_x, background.position_y, background.image_size.width, background.image_size.height});
        // A copy without extent would divide by zero in firstTile() and keep the loops below from
        // ever advancing.
        if (one.width <= 0 || one.height <= 0) return;
        const bool both = background.repeat == lh::background_repeat_repeat;
        const bool across = both || background.repeat == lh::background_repeat_repeat_x;
        const bool down = both || background.repeat == lh::background_repeat_repeat_y;

        const Rect box = toRect(background.clip_box);
        const Point first{across ? firstTile(one.left, box.left, one.width) : one.left,
                          down ? firstTile(one.top, box.top, one.height) : one.top};
        // Along an axis that does not repeat, the end is that of the one copy, so its loop runs
        // once. With a box from 0 to 50 and a copy 20 wide at 30, repeating gives copies at -10,
        // 10 and 30.
        const Point end{across ? box.right() : one.right(), down ? box.bottom() : one.bottom()};
        // Copies may begin before the box and end after it; the clip hides what sticks out.
        canvas_.pushClip(box);
        // A tiny picture in a large box could ask for a vast number of copies, so no new row is
        // begun once the canvas is full.
        for (double y = first.y; y < end.y && !canvas_.full(); y += one.height) {
            for (double x = first.x; x < end.x; x += one.width) canvas_.show(picture, {x, y, one.width, one.height});
        }
        canvas_.popClip();
    }

    /// An inline element has no place of its own: it is where its words and pictures are.
    void addLink(const lh::element& element, const std::string& url) {
        if (!element.is_visible()) return;
        // The walk goes down through nested inline elements to the parts that do have a place, so
        // a link wrapped over two lines gets separate areas and not one around both.
        if (element.get_display() == lh::display_inline && !element.is_replaced()) {
            for (int i = 0; i < static_cast<int>(element.get_children_count()); ++i)
                addLink(*element.get_child(i), url);
            return;
        }
        lh::position place = element.get_placement();
        // The placement covers the content alone. Padding and borders widen it on all sides, so
        // content 100 wide at 20 with a padding of 8 left and right becomes 116 wide at 12.
        place += element.get_paddings();
        place += element.get_borders();
        if (place.width > 0 && place.height > 0) page_.links.push_back({toRect(place), url});
    }

    const PageSource& source_;
    Size viewport_;
    Font font_;
    std::string base_;

    Page page_;
    PageCanvas canvas_{page_};
    /// A font's handle is its place here, counted from 1.
    std::vector<TextStyle> styles_;
    std::map<std::string, std::optional<std::size_t>> pictures_;
    int pixelsLeft_ = mostPixels;
    int styleSheets_ = 0;
};

} // namespace

Page layOut(const PageSource& source, Size viewport, const std::string& language) {
    return Typesetter{source, viewport, language}.run();
}

} // namespace pebpeb::desktop

#pragma once

#include "engine/graphics.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pebpeb::desktop {

/// A web page that has been laid out: what to paint, and where its links are. Places count from its top left corner.
struct Page {
    struct Mark {
        enum class Kind { Fill, Text, Picture };

        Kind kind = Kind::Fill;
        Rect area;
        /// Nothing of the mark shows outside this.
        Rect clip;
        Color color;
        /// Which of the page's texts or pictures.
        std::size_t index = 0;
        double fontSize = 0;
        bool bold = false;
    };

    struct Link {
        Rect area;
        std::string url;
    };

    double height = 0;
    Color background{0, 0, 0, 0};
    /// Bottom to top.
    std::vector<Mark> marks;
    std::vector<std::string> texts;
    std::vector<std::shared_ptr<const Picture>> pictures;
    std::vector<Link> links;
    /// The addresses of style sheets and pictures that the layout had to do without.
    std::vector<std::string> wanted;
};

/// The form in which a page passes between two processes of the same program.
std::string pack(const Page& page);
Page unpack(std::string_view bytes);

} // namespace pebpeb::desktop

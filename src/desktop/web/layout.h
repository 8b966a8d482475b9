#pragma once

#include "desktop/web/page.h"

#include <map>

namespace pebpeb::desktop {

/// All that a page is made from.
struct PageSource {
    std::string url;
    /// In UTF-8.
    std::string html;
    /// Style sheets and pictures by their addresses. One that could not be fetched is empty.
    std::map<std::string, std::string> files;
};

/// Lays a page out with litehtml. Hostile pages can crash that or keep it busy for ever, so for a page from outside
/// call this only in a `SideProcess`.
Page layOut(const PageSource& source, Size viewport, const std::string& language);

} // namespace pebpeb::desktop

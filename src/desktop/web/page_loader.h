#pragma once

#include "desktop/web/layout.h"
#include "desktop/web/side_process.h"
#include "engine/node.h"
#include "engine/platform/http.h"

namespace pebpeb::desktop {

/// Where pages are laid out.
enum class LayoutPlace {
    /// In a side process, while the frames go on.
    Aside,
    /// The same, but it holds the frame up, so that equal input gives equal frames.
    AsideAndAwaited,
    /// In this process, which is quicker, but only for pages that are known to be harmless.
    Here,
};

/// What all web views of a host have in common.
struct Browsing {
    Http& http;
    /// The device's UI language.
    std::string language;
    LayoutPlace layoutPlace = LayoutPlace::Aside;
};

/// Fetches one page and lays it out, and does so again as its style sheets and pictures arrive.
class PageLoader {
public:
    struct Listeners {
        /// `final` is false when a fuller layout is to follow.
        std::function<void(Page, bool final)> onPage;
        std::function<void(const std::string& url)> onRedirect;
        Callback onFailure;
    };

    /// It works for as long as `owner` lives, which must own it.
    PageLoader(Node owner, const Browsing& browsing, std::string url, Size viewport, Listeners listeners);

private:
    void fetch(const std::string& url, std::size_t sizeLimit, std::function<void(const HttpResponse&)> onResponse);
    void receivePage(const HttpResponse& response);
    void receiveFile(const std::string& url, const HttpResponse& response);
    void startLayout();
    void watchLayout();
    void takeLayout(const std::optional<std::string>& packed);
    void fetchFiles(const std::vector<std::string>& urls);

    Node owner_;
    const Browsing& browsing_;
    Size viewport_;
    Listeners listeners_;

    PageSource source_;
    /// The last layout that succeeded.
    std::optional<Page> page_;
    int filesAwaited_ = 0;
    std::optional<SideProcess> layout_;
};

} // namespace pebpeb::desktop

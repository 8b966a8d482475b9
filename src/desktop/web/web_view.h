#pragma once

#include "desktop/web/page_loader.h"
#include "desktop/web/page_sheet.h"
#include "engine/platform/web.h"

namespace pebpeb::desktop {

/// One frame of web pages: it follows links as far as its listener allows, and scrolls under the finger.
class WebView {
public:
    /// `group` must own it. Without a `notice`, a page that fails shows nothing.
    WebView(Node group, const Browsing& browsing, const Rect& frame, UrlListener onRequest,
            std::optional<FailureNotice> notice);

    void load(const std::string& url);
    void scrollBy(double distance) { sheet_.scrollTo(sheet_.offset() + distance); }

private:
    void drag(const Touch& touch);
    void followLink(const std::string& url);
    void followRedirect(const std::string& url);
    void show(Page page, bool final);
    void fail();
    void showNotice(const FailureNotice& notice);

    Node group_;
    const Browsing& browsing_;
    Rect frame_;
    UrlListener onRequest_;
    std::optional<FailureNotice> notice_;

    PageSheet sheet_;
    /// Owns the loader of the page last asked for.
    Node loading_;
    Node noticeGroup_;
    bool atNewPage_ = false;
    bool tapped_ = false;
    int redirects_ = 0;
    double offsetAtTouch_ = 0;
};

} // namespace pebpeb::desktop

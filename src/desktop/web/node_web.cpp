/*
 * Opens page views and a pop-up, each in a node group of its own, and passes scrolling on to the
 * view opened last.
 */
#include "desktop/web/node_web.h"

namespace pebpeb::desktop {

Node NodeWeb::openView(const Rect& frame, const std::string& url, UrlListener onRequest, FailureNotice notice) {
    const Node group = viewLayer_.addGroup();
    const auto view = group.own<WebView>(group, browsing_, frame, std::move(onRequest), std::move(notice));
    view->load(url);
    lastView_ = view;
    return group;
}

void NodeWeb::showPopup(const Rect& frame, const std::string& url, UrlListener onRequest) {
    // The earlier pop-up goes first, so there is one at most.
    closePopup();
    const Node group = popupLayer_.addGroup();
    const auto closeOnRefusal = [group, onRequest = std::move(onRequest)](const UrlRequest& request) {
        const bool allowed = onRequest(request);
        // A refused request closes the pop-up, and the view still gets the answer.
        if (!allowed) group.remove();
        return allowed;
    };
    group.own<WebView>(group, browsing_, frame, closeOnRefusal, std::nullopt)->load(url);
}

void NodeWeb::scrollBy(double distance) {
    // The pointer is weak, so once that view is gone scrolling does nothing.
    if (const auto view = lastView_.lock()) view->scrollBy(distance);
}

} // namespace pebpeb::desktop

#pragma once

#include "desktop/web/web_view.h"

namespace pebpeb::desktop {

/// Web views and the pop-up, made of the engine's own nodes. Pages run no scripts.
class NodeWeb : public Web {
public:
    /// Takes its place on top of what `overlay` holds so far. The pop-up always lies beneath the views.
    NodeWeb(Node overlay, Browsing browsing)
        : browsing_(std::move(browsing)), popupLayer_(overlay.addGroup()), viewLayer_(overlay.addGroup()) {}

    Node openView(const Rect& frame, const std::string& url, UrlListener onRequest, FailureNotice notice) override;
    void showPopup(const Rect& frame, const std::string& url, UrlListener onRequest) override;
    void closePopup() override { popupLayer_.removeChildren(); }

    /// Scrolls the view opened last, as the wheel of a mouse does.
    void scrollBy(double distance);

    Node popupLayer() const { return popupLayer_; }
    Node viewLayer() const { return viewLayer_; }

private:
    Browsing browsing_;
    Node popupLayer_;
    Node viewLayer_;
    std::weak_ptr<WebView> lastView_;
};

} // namespace pebpeb::desktop

/*
 * Leads from an address to a page on the sheet. load puts a PageLoader into a fresh group, and its
 * listeners lead on to show, followRedirect or fail; removing that group ends the loader before
 * it. Tapped links and redirects must pass onRequest_ first. Where a notice was given, it covers
 * the frame after a failure.
 */
#include "desktop/web/web_view.h"

#include "desktop/dialogs/panel.h"
#include "desktop/web/address.h"

#include <utility>

namespace pebpeb::desktop {
namespace {

constexpr int mostRedirects = 8;
constexpr Color paper{0xff, 0xfd, 0xce};

} // namespace

WebView::WebView(Node group, const Browsing& browsing, const Rect& frame, UrlListener onRequest,
                 std::optional<FailureNotice> notice)
    : group_(group), browsing_(browsing), frame_(frame), onRequest_(std::move(onRequest)), notice_(std::move(notice)),
      sheet_(group, frame) {
    // The sheet has already added its group, so the paper must be sent behind it.
    if (notice_) group_.addRect(frame_, paper).toBack();
    group_.onTouch([this](const Touch& touch) {
        drag(touch);
        return true;
    });
    group_.onTap([this](const Tap& tap) {
        if (const auto url = sheet_.linkAt(tap.at)) followLink(*url);
        return true;
    });
}

void WebView::load(const std::string& url) {
    // Comes before the check, so that even an unusable address ends the loading under way.
    loading_.remove();
    if (!isWebAddress(url)) return fail();
    atNewPage_ = true;
    loading_ = group_.addGroup();
    // The listener that allowed this address may have closed the view.
    if (!loading_) return;
    loading_.own<PageLoader>(loading_, browsing_, url, Size{frame_.width, frame_.height},
                             PageLoader::Listeners{
                                 .onPage = [this](Page page, bool final) { show(std::move(page), final); },
                                 .onRedirect = [this](const std::string& target) { followRedirect(target); },
                                 .onFailure = [this] { fail(); },
                             });
}

void WebView::drag(const Touch& touch) {
    if (touch.phase == Phase::Began) {
        group_.takeFocus();
        offsetAtTouch_ = sheet_.offset();
    }
    // Counted from where the touch began: from offset 100, a finger that moves from 300 up to 250
    // scrolls to 150.
    if (touch.phase == Phase::Moved && group_.hasFocus()) sheet_.scrollTo(offsetAtTouch_ + touch.start.y - touch.at.y);
}

void WebView::followLink(const std::string& url) {
    // The listener is asked first, so it also hears of addresses that cannot be loaded here.
    if (!onRequest_({url}) || !isWebAddress(url)) return;
    tapped_ = true;
    // Reset here and not in load, which runs for each redirect too and would defeat the limit.
    redirects_ = 0;
    load(url);
}

void WebView::followRedirect(const std::string& url) {
    // The eighth redirect is still followed, the ninth fails.
    if (++redirects_ > mostRedirects) return fail();
    if (onRequest_({url, tapped_})) load(url);
}

void WebView::show(Page page, bool final) {
    // With a notice, a finished page without links counts as a failure; an earlier layout may lack
    // them.
    if (notice_ && final && page.links.empty()) return fail();
    noticeGroup_.remove();
    sheet_.show(std::move(page));
    // Only the first layout of a new page goes to the top. Fuller ones that follow keep the
    // reader's place.
    if (std::exchange(atNewPage_, false)) sheet_.scrollTo(0);
}

void WebView::fail() {
    sheet_.show({});
    if (notice_) showNotice(*notice_);
}

void WebView::showNotice(const FailureNotice& notice) {
    noticeGroup_.remove();
    noticeGroup_ = group_.addGroup().at(frame_.centre());
    const Node message = noticeGroup_.addText({notice.message, 14}, ink).at(0, -26);
    // A message 40 high ends at -6, so the button's centre is at 31 and its lower edge at 52, on a
    // card that reaches from -76 to 76. Longer messages keep the same margins.
    const double bottom = message.y() + message.height() / 2;
    // Added after the message, whose height it needs, and therefore sent behind it.
    addPanel(noticeGroup_, "image/host/card.png", Rect::around({}, {284, message.height() + 112})).toBack();

    const Node link = noticeGroup_.addGroup().at(0, bottom + 37);
    addPanel(link, "image/host/button_chosen.png", Rect::around({}, {140, 42}));
    link.addText({notice.linkLabel, 15}, ink).at(0, -2);
    link.onTap([this](const Tap&) {
        followLink(notice_->linkUrl);
        return true;
    });
}

} // namespace pebpeb::desktop

/*
 * Fetches a page, has it laid out, fetches the files that layout lacked and lays it out again,
 * until no new file is wanted. The listeners get the page after each round, so it can be shown
 * before its pictures are there. A layout done aside is picked up by watchLayout() in a later
 * frame; one done here goes straight to takeLayout().
 */
#include "desktop/web/page_loader.h"

#include "desktop/web/address.h"

namespace pebpeb::desktop {
namespace {

constexpr std::size_t longestPage = 512 << 10;
constexpr std::size_t longestFile = 2 << 20;
constexpr std::size_t mostFiles = 32;

bool isRedirect(const HttpResponse& response) {
    return response.status >= 300 && response.status < 400 && !response.location.empty();
}

} // namespace

PageLoader::PageLoader(Node owner, const Browsing& browsing, std::string url, Size viewport, Listeners listeners)
    : owner_(owner), browsing_(browsing), viewport_(viewport),
      listeners_(std::move(listeners)), source_{.url = std::move(url)} {
    fetch(source_.url, longestPage, [this](const HttpResponse& response) { receivePage(response); });
    owner_.everyFrame([this] { watchLayout(); });
}

void PageLoader::fetch(const std::string& url, std::size_t sizeLimit,
                       std::function<void(const HttpResponse&)> onResponse) {
    browsing_.http.send({.url = url, .headers = {{"Accept-Language", browsing_.language}}, .sizeLimit = sizeLimit},
                        owner_.whileAlive(std::move(onResponse)));
}

void PageLoader::receivePage(const HttpResponse& response) {
    // Redirects are not followed here: the listener gets the full address and decides.
    if (isRedirect(response)) return listeners_.onRedirect(resolveAddress(source_.url, response.location));
    if (!response.succeeded() || response.contentType.find("html") == std::string::npos) return listeners_.onFailure();
    source_.html = response.body;
    startLayout();
}

void PageLoader::receiveFile(const std::string& url, const HttpResponse& response) {
    if (response.succeeded()) source_.files[url] = response.body;
    // The count falls for failures too, and one new layout serves the whole batch once the last
    // answer is in.
    if (--filesAwaited_ == 0) startLayout();
}

void PageLoader::startLayout() {
    const auto work = [this] { return pack(layOut(source_, viewport_, browsing_.language)); };
    if (browsing_.layoutPlace == LayoutPlace::Here) return takeLayout(work());
    layout_.emplace(work);
    // Waiting does not take the result; watchLayout() still does that.
    if (browsing_.layoutPlace == LayoutPlace::AsideAndAwaited) layout_->wait();
}

void PageLoader::watchLayout() {
    if (!layout_ || !layout_->finished()) return;
    const std::optional<std::string> packed = layout_->result();
    // Emptied first, so that the same result is not taken again in the next frame.
    layout_.reset();
    takeLayout(packed);
}

void PageLoader::takeLayout(const std::optional<std::string>& packed) {
    // Where a style sheet or picture spoils the layout, the page stays as it was without it.
    if (packed) page_ = unpack(*packed);
    if (!page_) return listeners_.onFailure();

    // The files are asked for first, because the listener is told whether any are still awaited.
    fetchFiles(page_->wanted);
    listeners_.onPage(*page_, filesAwaited_ == 0);
}

void PageLoader::fetchFiles(const std::vector<std::string>& urls) {
    for (const std::string& url : urls) {
        // The empty entry made here marks the address as asked for, so duplicates and files that
        // failed are not fetched again. The limit of 32 counts over all rounds, which also brings
        // the rounds to an end.
        if (source_.files.size() >= mostFiles || !source_.files.try_emplace(url).second) continue;
        ++filesAwaited_;
        fetch(url, longestFile, [this, url](const HttpResponse& response) { receiveFile(url, response); });
    }
}

} // namespace pebpeb::desktop

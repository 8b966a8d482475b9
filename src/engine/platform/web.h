#pragma once

#include "engine/node.h"

namespace pebpeb {

/// A page's wish to go on to another address.
struct UrlRequest {
    std::string url;
    /// False for a redirect that no tap on a link led to.
    bool tapped = true;
};

/// Hears of every link and every redirect before it is loaded, and answers whether it may be.
using UrlListener = std::function<bool(const UrlRequest&)>;

/// What a web view shows in place of a page that fails to load, or that has no link by which to leave it.
struct FailureNotice {
    /// A few words.
    std::string message;
    std::string linkLabel;
    std::string linkUrl;
};

/// Web pages above everything that the game draws. Only http and https addresses are ever loaded.
class Web {
public:
    virtual ~Web() = default;

    /// The view ends with the node returned, which the game may move.
    virtual Node openView(const Rect& frame, const std::string& url, UrlListener onRequest, FailureNotice notice) = 0;

    /// Shows a page without a background in the one pop-up, in place of the page before. A refused request closes the
    /// pop-up, and a page that fails shows nothing.
    virtual void showPopup(const Rect& frame, const std::string& url, UrlListener onRequest) = 0;
    virtual void closePopup() = 0;
};

} // namespace pebpeb

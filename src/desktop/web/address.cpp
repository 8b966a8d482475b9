/*
 * Works out where a reference on a page leads, with libcurl's URL parser doing the joining.
 */
#include "desktop/web/address.h"

#include <curl/curl.h>

#include <memory>

namespace pebpeb::desktop {
namespace {

bool hasOtherScheme(const std::string& reference) {
    const std::size_t end = reference.find_first_of(":/?#");
    if (end == reference.npos || reference[end] != ':') return false;
    return !curl_strnequal(reference.c_str(), "http:", end + 1) &&
           !curl_strnequal(reference.c_str(), "https:", end + 1);
}

} // namespace

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string resolveAddress(const std::string& base, const std::string& reference) {
    if (hasOtherScheme(reference)) return reference;
    if (reference.empty() || reference.starts_with('#')) return base;

    const std::unique_ptr<CURLU, void (*)(CURLU*)> url{curl_url(), curl_url_cleanup};
    // The base must go in first: a URL set on a handle that already holds one is resolved against
    // it.
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0);
    char* resolved = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) == CURLUE_OK) {
        curl_url_get(url.get(), CURLUPART_URL, &resolved, 0);
    }
    const std::unique_ptr<char, void (*)(void*)> owned{resolved, curl_free};
    return resolved ? resolved : reference;
}

} // namespace pebpeb::desktop

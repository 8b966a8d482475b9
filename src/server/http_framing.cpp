/*
 * Turns the bytes of a connection into a request head and a chunked body, and refuses what is
 * malformed. HeadReader::read is called with the same growing buffer each time and goes on at its
 * saved offset: readLine gives the request line to readRequestLine and later lines to readField,
 * and the closing empty line lets finish settle the framing. ChunkReader::read is instead given
 * only bytes that it has not consumed, and moves from size to data to trailer. A reader's state
 * belongs to one request, so the next request needs fresh ones.
 */
#include "server/http_framing.h"

#include "server/message.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace pebpeb::server::http {
namespace {

// Bounds a size line with its extensions, and a trailer line, so that an endless one cannot pile
// up unread in the caller's buffer.
constexpr std::size_t longestChunkLine = 1024;

Refusal bad(std::string line) {
    return {status::badRequest, std::move(line)};
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// above 0x7F may have.
bool isTokenCharacter(unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return isTokenCharacter(c); });
}

bool sameLetters(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

/// With "_" read as "-", as some gateways do, so that a second spelling cannot pass for another header.
bool namesAlike(std::string_view name, std::string_view other) {
    return std::ranges::equal(name, other, [](char a, char b) {
        return std::tolower(a == '_' ? '-' : a) == std::tolower(b == '_' ? '-' : b);
    });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Looks through a comma-separated list, ignoring case and blanks around its items. In "keep-alive,
// Close" the first item ends at 10, the second runs from 11 to 17 and matches "close" once
// trimmed. Without a comma `end` is the list's size, so `start` passes it and the loop ends.
bool hasToken(std::string_view list, std::string_view token) {
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (sameLetters(trimmed(list.substr(start, end - start)), token)) return true;
        start = end + 1;
    }
    return false;
}

/// A line, without its CR LF, holds no zero byte, no lone CR and no other control but tabs.
std::optional<Refusal> controlIn(std::string_view line) {
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) return bad("the request's head holds a zero byte");
        if (byte == '\r') return bad("the request's head holds a CR that ends no line");
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return bad("the request's head holds a control character");
    }
    return std::nullopt;
}

} // namespace

std::optional<std::uint64_t> lengthValue(std::string_view value) {
    if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    std::uint64_t length = 0;
    for (const char digit : value) {
        // Tested before multiplying, so that ten times the length plus a digit of 9 still fits.
        // For "18446744073709551616", the first 19 digits already exceed the bound, and the
        // maximum is returned, which a caller's own limit then refuses.
        if (length > (std::numeric_limits<std::uint64_t>::max() - 9) / 10)
            return std::numeric_limits<std::uint64_t>::max();
        length = length * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    return length;
}

// The caller must keep the bytes from the start of the head in `received` until headLength is
// returned, since `scanned_` counts from there. A partial line is searched again when more bytes
// come; whole lines are read once.
HeadReader::Progress HeadReader::read(std::string_view received) {
    while (true) {
        const std::size_t end = received.find('\n', scanned_);
        const std::size_t lineLength = (end == std::string_view::npos ? received.size() : end) - scanned_;
        // The 64 bytes beyond the longest target leave room for method, version and spaces;
        // readRequestLine holds the target itself to its limit. The test comes before the search
        // result is looked at, so a line that never ends is refused too.
        if (!requestLineRead_ && lineLength > longestTarget + 64) {
            return {.refusal = Refusal{414, "the path is longer than 8192 bytes"}};
        }
        if (requestLineRead_ && lineLength > longestLine) {
            return {.refusal = Refusal{431, "a line of the head is longer than 8192 bytes"}};
        }
        if (end == std::string_view::npos) {
            if (received.size() > longestHead) return {.refusal = Refusal{431, "the head is longer than 32768 bytes"}};
            return {};
        }
        std::string_view line = received.substr(scanned_, lineLength);
        // The offset moves past the LF before the line is judged, so that for the empty last line
        // it is the length of the whole head.
        scanned_ = end + 1;
        if (!line.ends_with('\r')) return {.refusal = bad("a line of the head ends in LF without CR")};
        line.remove_suffix(1);
        if (scanned_ > longestHead) return {.refusal = Refusal{431, "the head is longer than 32768 bytes"}};
        if (line.empty() && requestLineRead_) {
            if (std::optional<Refusal> refusal = finish()) return {.refusal = std::move(refusal)};
            return {.headLength = scanned_};
        }
        if (std::optional<Refusal> refusal = readLine(line)) return {.refusal = std::move(refusal)};
    }
}

std::optional<Refusal> HeadReader::readLine(std::string_view line) {
    // controlIn would refuse a zero byte too; this test comes first to give the request line its
    // own message.
    if (!requestLineRead_ && line.find('\0') != std::string_view::npos) return bad("the path holds a zero byte");
    if (std::optional<Refusal> refusal = controlIn(line)) return refusal;
    if (!requestLineRead_) {
        // An empty line before a request, as some clients send after a body, is passed over.
        if (line.empty()) return std::nullopt;
        requestLineRead_ = true;
        return readRequestLine(line);
    }
    // The hundredth field is still read, and the next one is refused.
    if (++fields_ > mostFields) return Refusal{431, "the head has more than 100 fields"};
    return readField(line);
}

std::optional<Refusal> HeadReader::readRequestLine(std::string_view line) {
    const std::size_t firstSpace = line.find(' ');
    const std::size_t lastSpace = line.rfind(' ');
    // The target is all that lies between the first and the last space. In "GET /a HTTP/1.1" these
    // are at 3 and 6, which gives "/a". A further space ends up inside the target and is refused
    // there.
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) {
        return bad("the request line is not a method, a path and a version");
    }
    head_.method = line.substr(0, firstSpace);
    std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = line.substr(lastSpace + 1);
    if (!isToken(head_.method)) return bad("the request's method is no token");
    if (target.size() > longestTarget) return Refusal{414, "the path is longer than 8192 bytes"};
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
    // 0x7F.
    if (!std::ranges::all_of(target, [](char c) { return c > ' ' && c < 0x7F; })) {
        return bad("the path holds a space, a control character or a byte that is no ASCII");
    }
    // A proxy may send the whole URL; its path is what counts.
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (target.size() >= scheme.size() && sameLetters(target.substr(0, scheme.size()), scheme)) {
            const std::size_t path = target.find_first_of("/?", scheme.size());
            target = path == std::string_view::npos ? "/" : target.substr(path);
            if (target.starts_with('?')) return bad("the URL has a query but no path");
        }
    }
    if (!target.starts_with('/')) return bad("the path does not begin with /");
    head_.target = target;

    // The size is compared first, so that the characters at 5 to 7 exist when they are read.
    const bool wellFormed = version.size() == 8 && version.starts_with("HTTP/") && std::isdigit(version[5]) &&
                            version[6] == '.' && std::isdigit(version[7]);
    if (!wellFormed) return bad("the request's version is not of the form HTTP/1.1");
    if (version[5] != '1') return Refusal{505, "only HTTP/1.1 and HTTP/1.0 are served here"};
    versionOne_ = version[7] == '0';
    // HTTP/1.0 ends the connection from the start. A Connection field can later set this to true
    // but never back to false.
    head_.lastOnConnection = versionOne_;
    return std::nullopt;
}

// Reads one field. The line must not be empty, as `front` is called on it; read keeps to this by
// taking an empty line after the request line as the end of the head.
std::optional<Refusal> HeadReader::readField(std::string_view line) {
    if (line.front() == ' ' || line.front() == '\t') return bad("a field of the head is folded onto a second line");
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return bad("a line of the head has no colon");
    const std::string_view name = line.substr(0, colon);
    if (!isToken(name)) return bad("a field name of the head holds a space or a character that is no token");
    const std::string_view raw = line.substr(colon + 1);
    const std::string_view value = trimmed(raw);

    if (sameLetters(name, "Content-Length")) {
        const std::optional<std::uint64_t> length = lengthValue(value);
        if (!length) return bad("the request's length is not a number");
        // A repeated length is accepted when it is equal: 5 and 5 pass, 5 and 6 are refused.
        if (lengths_++ > 0 && *length != head_.length) return bad("the request has two different lengths");
        head_.length = *length;
    } else if (sameLetters(name, "Transfer-Encoding")) {
        // Only counted and kept here. Whether it fits the length and the version is judged in
        // finish, because a Content-Length may still follow.
        ++codings_;
        // Only the exact word is taken, so that no reader in between can find a coding that this one did not.
        codingText_ = raw.substr(std::min(raw.find_first_not_of(" \t"), raw.size()));
    } else if (namesAlike(name, "Content-Length") || namesAlike(name, "Transfer-Encoding")) {
        return bad("a field name of the head is a framing field spelt with _");
    } else if (sameLetters(name, "Connection")) {
        if (hasToken(value, "close")) head_.lastOnConnection = true;
    } else if (sameLetters(name, "Expect")) {
        head_.expectsContinue = sameLetters(value, "100-continue");
    } else if (sameLetters(name, "Accept-Language") && head_.language.empty()) {
        head_.language = value;
    }
    return std::nullopt;
}

// Decides how the body ends once all fields are known. Without a transfer coding the length
// counts, which is 0 when none was given; with one, it must be the single word "chunked", on
// HTTP/1.1 and without a length.
std::optional<Refusal> HeadReader::finish() {
    if (codings_ == 0) return std::nullopt;
    if (codings_ > 1) return bad("the request has two transfer codings");
    if (lengths_ > 0) return bad("the request has both a length and a transfer coding");
    if (versionOne_) return bad("HTTP/1.0 has no transfer codings");
    if (!sameLetters(codingText_, "chunked")) return bad("the only transfer coding taken is chunked");
    head_.chunked = true;
    return std::nullopt;
}

// Takes "5 CR LF hello CR LF 0 CR LF CR LF" as size 5, five bytes of data, the line end after
// them, size 0 and the empty line that ends the trailer: 15 bytes consumed, and done. A line that
// is not complete stays unconsumed, so the caller must offer it again with what follows.
ChunkReader::Progress ChunkReader::read(std::string_view received, std::string& body, std::size_t keep) {
    std::size_t at = 0;
    while (at < received.size()) {
        if (stage_ == Stage::data) {
            // The minimum is taken in 64 bits and is no more than what was received, so the cast
            // loses nothing.
            const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(left_, received.size() - at));
            if (body.size() < keep) body.append(received.substr(at, std::min(piece, keep - body.size())));
            at += piece;
            left_ -= piece;
            if (left_ == 0) stage_ = Stage::dataEnd;
            continue;
        }
        const std::size_t end = received.find('\n', at);
        if (end == std::string_view::npos) {
            if (received.size() - at > longestChunkLine) return {.refusal = bad("a chunk's line is too long")};
            break;
        }
        std::string_view line = received.substr(at, end - at);
        if (line.size() > longestChunkLine) return {.refusal = bad("a chunk's line is too long")};
        if (!line.ends_with('\r')) return {.refusal = bad("a chunk's line ends in LF without CR")};
        line.remove_suffix(1);
        at = end + 1;
        if (std::optional<Refusal> refusal = controlIn(line)) return {.refusal = std::move(refusal)};

        if (stage_ == Stage::dataEnd) {
            if (!line.empty()) return {.refusal = bad("a chunk is longer than its size")};
            stage_ = Stage::size;
        } else if (stage_ == Stage::size) {
            // What follows the digits may only be blanks or an extension after ";", which is
            // ignored.
            const std::size_t digits = std::min(line.find_first_not_of("0123456789abcdefABCDEF"), line.size());
            const std::string_view rest = trimmed(line.substr(digits));
            if (digits == 0 || (!rest.empty() && !rest.starts_with(';'))) {
                return {.refusal = bad("a chunk's size is not a hexadecimal number")};
            }
            // Fifteen hexadecimal digits stay below 2^60, so std::stoull cannot overflow. Leading
            // zeros count as digits here.
            if (digits > 15) return {.refusal = Refusal{status::tooLarge, "the body is too long"}};
            left_ = std::stoull(std::string(line.substr(0, digits)), nullptr, 16);
            // Adds the size as announced, before its data arrives, so that a caller can give up on
            // a huge chunk early.
            total_ += left_;
            stage_ = left_ == 0 ? Stage::trailer : Stage::data;
        } else {
            // Returns at once, leaving the bytes behind the body unconsumed, as they may begin the
            // next request.
            if (line.empty()) return {.consumed = at, .done = true};
            // Summed over all lines of the trailer, whose fields are checked for their form and
            // then dropped.
            trailerBytes_ += line.size();
            if (trailerBytes_ > longestHead) return {.refusal = Refusal{431, "the trailer is too long"}};
            if (line.front() == ' ' || line.front() == '\t' || line.find(':') == std::string_view::npos ||
                !isToken(line.substr(0, line.find(':')))) {
                return {.refusal = bad("a line of the trailer is not a field")};
            }
        }
    }
    return {.consumed = at};
}

// A status without a case gets "Unknown", so the status line always has a phrase.
std::string_view reason(int status) {
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Unknown";
    }
}

} // namespace pebpeb::server::http

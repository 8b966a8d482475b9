#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pebpeb::server::http {

/// Why a request cannot be read, as one line, after which the connection ends.
struct Refusal {
    int status;
    std::string line;
};

/// What a request head says about the request and about where its body ends.
struct Head {
    std::string method;
    std::string target; ///< The path and query, as sent.
    std::string language;
    bool chunked = false;
    std::uint64_t length = 0;
    bool expectsContinue = false;
    bool lastOnConnection = false; ///< HTTP/1.0, or "Connection: close".
};

/// The longest target, field line and head that are read; beyond them the request is refused with 414 or 431.
inline constexpr std::size_t longestTarget = 8 * 1024;
inline constexpr std::size_t longestLine = 8 * 1024;
inline constexpr std::size_t longestHead = 32 * 1024;
inline constexpr std::size_t mostFields = 100;

/// Reads a request head as bytes arrive, strictly as HTTP/1.1 has it: anything that two readers might take to mean
/// two things is refused, not guessed at.
class HeadReader {
public:
    /// How far the head has been read in the bytes received so far, which begin with it.
    struct Progress {
        std::size_t headLength = 0; ///< With its empty line; 0 while it is incomplete.
        std::optional<Refusal> refusal;
    };

    Progress read(std::string_view received);

    /// Once the head is complete.
    const Head& head() const { return head_; }

private:
    std::optional<Refusal> readLine(std::string_view line);
    std::optional<Refusal> readRequestLine(std::string_view line);
    std::optional<Refusal> readField(std::string_view line);
    std::optional<Refusal> finish();

    Head head_;
    std::size_t scanned_ = 0; ///< Where the next line begins.
    bool requestLineRead_ = false;
    bool versionOne_ = false; ///< HTTP/1.0, which has no transfer codings.
    std::size_t fields_ = 0;
    int lengths_ = 0;
    int codings_ = 0;
    std::string codingText_;
};

/// Reads a chunked body as bytes arrive.
class ChunkReader {
public:
    struct Progress {
        std::size_t consumed = 0; ///< Of the bytes given.
        bool done = false;
        std::optional<Refusal> refusal;
    };

    /// Appends data to `body`, up to `keep` bytes in all; the rest is read and dropped.
    Progress read(std::string_view received, std::string& body, std::size_t keep);

    std::uint64_t total() const { return total_; }

private:
    enum class Stage { size, data, dataEnd, trailer };
    Stage stage_ = Stage::size;
    std::uint64_t left_ = 0;
    std::uint64_t total_ = 0;
    std::size_t trailerBytes_ = 0;
};

/// Reads a Content-Length value: digits only. Nothing when it is malformed; the maximum when it overflows.
std::optional<std::uint64_t> lengthValue(std::string_view value);

/// "Bad Request" for 400.
std::string_view reason(int status);

} // namespace pebpeb::server::http

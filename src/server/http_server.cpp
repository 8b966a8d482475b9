/*
 * Serves HTTP over non-blocking sockets with one epoll thread and a pool of workers. The loop
 * thread accepts a connection, reads it through advance until a request is whole, and dispatches
 * it as a Job; a worker lets the service handle it, begins to send and leaves a Done, which
 * collectDone passes to answer. From there the connection waits for its next request, or lingers
 * and is closed. Connections belong to the loop thread, and only the queues and the stop flag are
 * shared under the mutex. While a request is served, its socket is out of epoll, so two threads
 * never use it at once.
 */
#include "server/http_server.h"

#include "server/http_answer.h"
#include "server/http_framing.h"
#include "server/http_sockets.h"
#include "server/service.h"

#include <fmt/core.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pebpeb::server {
namespace {

using http::Descriptor;
using http::Outgoing;
using http::Sent;

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A body longer than the limit is still read, up to this, so that its sender sees the refusal.
constexpr std::uint64_t longestDroppedBody = 16 * 1024 * 1024;
/// After a refusal, what the client still sends is read for this long, so that its answer is not lost to a reset.
constexpr auto lingering = 1s;
// Stands in when no share is configured and the listener is reachable from other machines; on
// loopback there is then no share at all.
constexpr unsigned defaultShareBeyondLoopback = 100;
// Once this much has been read in one turn, other connections get theirs. epoll is level-triggered
// here, so bytes left in the socket are reported again.
constexpr std::size_t readPiece = 64 * 1024;

} // namespace

/// One thread waits for all connections and reads and writes them as they are ready; a bounded crowd of workers
/// carries out the requests, which may wait for the disk. A connection holds a place only within its deadlines.
class HttpServer::Loop {
public:
    Loop(Service& service, http::Listener& listener, const HttpLimits& limits);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    std::uint16_t port() const { return port_; }

private:
    // A request goes through head, body, serving and sending. After its answer the connection goes
    // back to idle, by way of resting if it was told to wait, or goes to lingering if it is to
    // close. Only `serving` is without an entry in epoll and without a deadline that counts.
    enum class Stage { idle, head, body, serving, sending, resting, lingering };

    // What the loop thread knows of one client. Workers never see it: they get the descriptor and
    // the request in a Job.
    struct Connection {
        int fd;
        std::string peer;
        Stage stage = Stage::head;
        Steady::time_point deadline;
        // Bytes read but not yet used. It may already hold the start of the next request, so it
        // outlives the answer.
        std::string received;
        http::HeadReader reader;
        http::ChunkReader chunks;
        http::Head head;
        std::uint64_t bodyLeft = 0;
        Request request;
        Outgoing out;
        /// Whether its last answer was a refusal: a client that asks again and again for what it cannot have waits
        /// behind those whose requests are served.
        bool refusedLast = false;
        bool toldToWait = false; ///< Its last answer asked it to try again later.
    };

    struct Job {
        int fd;
        Request request;
        bool closing;
        bool withBody;
    };

    struct Done {
        int fd;
        Outgoing out;
        Sent sent;
    };

    void run();
    void work();
    void accept();
    void refuseAtOnce(int fd, int status, std::string_view line);
    void readFrom(Connection& connection);
    void advance(Connection& connection);
    bool takeBody(Connection& connection);
    void dispatch(Connection& connection);
    void answer(Connection& connection, Outgoing out, Sent sent);
    void refuse(Connection& connection, const http::Refusal& refusal);
    void writeTo(Connection& connection);
    void finishAnswer(Connection& connection);
    void awaitNext(Connection& connection);
    void expire(Steady::time_point now);
    void end(Connection& connection);
    void setDeadline(Connection& connection, Steady::duration after);
    void watch(Connection& connection, std::uint32_t events);
    void collectDone();

    // Workers call `handle` at the same time and without a lock, so the service has to bear that.
    Service& service_;
    HttpLimits limits_;
    // How many connections one address may hold; empty means no bound.
    std::optional<unsigned> share_;
    Descriptor listener_;
    Descriptor events_{epoll_create1(EPOLL_CLOEXEC)};
    Descriptor wake_{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
    std::uint16_t port_ = 0;

    // Held by pointer, so that a reference to a Connection stays valid when the map grows.
    std::unordered_map<int, std::unique_ptr<Connection>> connections_;
    // Counts the connections per peer. accept adds to it and end takes away, dropping the entry at
    // zero so that the map does not grow with every address seen.
    std::unordered_map<std::string, unsigned> perAddress_;
    // Never later than the earliest deadline that counts, but it may be earlier, since a postponed
    // deadline leaves it as it is. expire then finds nothing late and works it out anew.
    Steady::time_point nextExpiry_ = Steady::time_point::max();
    // Stays at the maximum while the listener is in epoll.
    Steady::time_point listenAgainAt_ = Steady::time_point::max();

    // Guards both job queues, `done_` and `stopping_`. It is not held while a request is handled
    // or an answer sent.
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<Job> jobs_;
    std::deque<Job> jobsAfterRefusals_; ///< Taken only while no other job waits.
    std::vector<Done> done_;
    bool stopping_ = false;

    std::vector<std::thread> workers_;
    std::thread loop_;
};

// Takes the listening socket over and leaves -1 behind, so that the caller's listener no longer
// owns it.
HttpServer::Loop::Loop(Service& service, http::Listener& listener, const HttpLimits& limits)
    : service_(service), limits_(limits), listener_(std::exchange(listener.socket.fd, -1)), port_(listener.port) {
    share_ = limits.perAddress;
    if (!share_ && !listener.onLoopback) share_ = defaultShareBeyondLoopback;

    epoll_event listening{.events = EPOLLIN, .data = {.fd = listener_.fd}};
    epoll_ctl(events_.fd, EPOLL_CTL_ADD, listener_.fd, &listening);
    epoll_event woken{.events = EPOLLIN, .data = {.fd = wake_.fd}};
    epoll_ctl(events_.fd, EPOLL_CTL_ADD, wake_.fd, &woken);

    // At least one worker runs, even if the limits say 0, or no request would be answered. Threads
    // start only after the descriptors are registered, as they use the members at once.
    for (unsigned n = 0; n < std::max(1U, limits.workers); ++n) workers_.emplace_back([this] { work(); });
    loop_ = std::thread([this] { run(); });
}

// Stops the threads in order: the flag is set under the lock so that no worker misses it between
// its test and its wait, and the eventfd wakes the loop. Jobs still queued are carried out before
// the workers end. The sockets are closed last, because a worker may be sending on one until it is
// joined.
HttpServer::Loop::~Loop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    waiting_.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake_.fd, &one, sizeof one);
    loop_.join();
    for (std::thread& worker : workers_) worker.join();
    for (auto& [fd, connection] : connections_) close(fd);
}

void HttpServer::Loop::work() {
    while (true) {
        std::unique_lock lock(mutex_);
        waiting_.wait(lock, [this] { return stopping_ || !jobs_.empty() || !jobsAfterRefusals_.empty(); });
        std::deque<Job>& queue = jobs_.empty() ? jobsAfterRefusals_ : jobs_;
        // The wait ends with both queues empty only when the server is stopping.
        if (queue.empty()) return;
        Job job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();

        Response response = service_.handle(job.request);
        // Only the server's own faults are written down: a busy refusal is the client's to see, and a crowd of them
        // would fill the log.
        if (response.status == status::internalError)
            std::fputs(("a request failed: " + response.body).c_str(), stderr);
        // Until its answer is handed back, the connection is this thread's alone, so it starts to send at once.
        Outgoing out = http::outgoing(std::move(response), job.closing, job.withBody);
        const Sent sent = http::sendSome(job.fd, out);
        lock.lock();
        // One wake is enough for a whole batch, as collectDone takes the full list. A worker that
        // finds entries there knows that the wake for them is written or about to be.
        const bool first = done_.empty();
        done_.push_back({job.fd, std::move(out), sent});
        lock.unlock();
        if (first) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = write(wake_.fd, &one, sizeof one);
        }
    }
}

void HttpServer::Loop::run() {
    std::array<epoll_event, 256> ready{};
    while (true) {
        const Steady::time_point now = Steady::now();
        const Steady::time_point next = std::min(nextExpiry_, listenAgainAt_);
        // Rounded up to whole milliseconds: a deadline 0.4 ms away waits 1 ms, where rounding down
        // would give 0 and spin until it passed. With nothing due, -1 waits without end.
        const int wait = next == Steady::time_point::max()
                             ? -1
                             : static_cast<int>(std::clamp<std::int64_t>(
                                   std::chrono::ceil<std::chrono::milliseconds>(next - now).count(), 0, 60'000));
        const int count = epoll_wait(events_.fd, ready.data(), static_cast<int>(ready.size()), wait);
        for (int n = 0; n < count; ++n) {
            const int fd = ready[n].data.fd;
            if (fd == listener_.fd) {
                accept();
            } else if (fd == wake_.fd) {
                // Reading resets the counter, which would otherwise be reported again at once. It
                // has to come before collectDone: a worker that adds to the emptied list writes a
                // new wake, and a later read would swallow it.
                std::uint64_t value = 0;
                [[maybe_unused]] const auto read = ::read(wake_.fd, &value, sizeof value);
                {
                    const std::lock_guard lock(mutex_);
                    if (stopping_) return;
                }
                collectDone();
            } else if (const auto found = connections_.find(fd); found != connections_.end()) {
                Connection& connection = *found->second;
                // A connection that is sending reads nothing new until its answer has gone.
                if (connection.stage == Stage::sending) {
                    writeTo(connection);
                } else {
                    readFrom(connection);
                }
            }
        }
        const Steady::time_point after = Steady::now();
        // The pause after running out of descriptors is over, so the listener is put back into
        // epoll.
        if (after >= listenAgainAt_) {
            listenAgainAt_ = Steady::time_point::max();
            epoll_event listening{.events = EPOLLIN, .data = {.fd = listener_.fd}};
            epoll_ctl(events_.fd, EPOLL_CTL_ADD, listener_.fd, &listening);
        }
        if (after >= nextExpiry_) expire(after);
    }
}

void HttpServer::Loop::accept() {
    while (true) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int fd =
            accept4(listener_.fd, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // EAGAIN, when no client is left to accept, ends the loop here as well, without a pause.
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: wait for some to be given back, rather than hear of the same client again.
                epoll_ctl(events_.fd, EPOLL_CTL_DEL, listener_.fd, nullptr);
                listenAgainAt_ = Steady::now() + 100ms;
            }
            return;
        }
        std::string peer = http::numericAddress(address);
        if (connections_.size() >= limits_.connections) {
            refuseAtOnce(fd, status::unavailable, "the server holds as many connections as it can: try again later");
            continue;
        }
        unsigned& held = perAddress_[peer];
        if (share_ && held >= *share_) {
            refuseAtOnce(fd, status::unavailable,
                         fmt::format("this address holds {} connections, as many as one may", held));
            continue;
        }
        // Counted only once both limits are passed. Each connection added here is taken off again
        // in end.
        ++held;
        auto connection = std::make_unique<Connection>(Connection{.fd = fd, .peer = std::move(peer)});
        Connection& added = *connection;
        connections_.emplace(fd, std::move(connection));
        epoll_event reading{.events = EPOLLIN, .data = {.fd = fd}};
        epoll_ctl(events_.fd, EPOLL_CTL_ADD, fd, &reading);
        setDeadline(added, limits_.head);
    }
}

// Turns a client away without giving it a Connection, so it costs no place and no deadline. The
// answer gets a single attempt to be sent, and the socket is closed whatever comes of it.
void HttpServer::Loop::refuseAtOnce(int fd, int status, std::string_view line) {
    const std::string reasonLine = std::string(line) + '\n';
    const http::Outgoing out = http::outgoing({status, reasonLine}, true, true);
    const std::string bytes = out.head + reasonLine;
    [[maybe_unused]] const auto sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    close(fd);
}

void HttpServer::Loop::readFrom(Connection& connection) {
    std::array<char, 16 * 1024> buffer;
    std::size_t taken = 0;
    while (taken < readPiece) {
        const ssize_t length = recv(connection.fd, buffer.data(), buffer.size(), 0);
        if (length == 0 || (length < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            // `end` destroys the connection, so nothing may touch it afterwards. The same holds
            // for the calls below that can lead there.
            return end(connection);
        }
        if (length < 0) break;
        taken += static_cast<std::size_t>(length);
        // After a refusal, what comes is only read so that it causes no reset.
        if (connection.stage != Stage::lingering)
            connection.received.append(buffer.data(), static_cast<std::size_t>(length));
    }
    if (connection.stage != Stage::lingering) advance(connection);
}

// Takes the connection as far as its bytes allow, through several stages in one call if they are
// all there. After refuse or dispatch it returns at once, since the connection may be gone or
// waiting for a worker.
void HttpServer::Loop::advance(Connection& connection) {
    if (connection.stage == Stage::idle) {
        // The deadline for the head starts with the first byte of a request, not while the client
        // is silent between two.
        if (connection.received.empty()) return;
        connection.stage = Stage::head;
        setDeadline(connection, limits_.head);
    }
    if (connection.stage == Stage::head) {
        if (connection.received.empty()) return;
        const http::HeadReader::Progress progress = connection.reader.read(connection.received);
        if (progress.refusal) return refuse(connection, *progress.refusal);
        if (progress.headLength == 0) return;
        connection.head = connection.reader.head();
        // Erased only when the head is complete, because the reader's offset counts from the first
        // byte of `received`.
        connection.received.erase(0, progress.headLength);
        const http::Head& head = connection.head;
        connection.request = {
            .method = head.method, .target = head.target, .language = head.language, .peer = connection.peer};
        connection.bodyLeft = head.length;
        // A client that waits for 100 Continue has not sent its body yet, so it is refused as soon
        // as the length exceeds what the service takes. Others are refused here only beyond 16
        // MiB.
        if (head.length > longestDroppedBody || (head.expectsContinue && head.length > longestBody)) {
            return refuse(connection, {status::tooLarge, "the body is too long"});
        }
        if (head.expectsContinue && (head.chunked || head.length > 0)) {
            constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] const auto sent = send(connection.fd, goOn.data(), goOn.size(), MSG_NOSIGNAL);
        }
        connection.stage = Stage::body;
        // One deadline covers the whole body. Pieces that arrive do not renew it, so a slow
        // trickle cannot hold the place for longer.
        setDeadline(connection, limits_.body);
    }
    if (connection.stage == Stage::body && takeBody(connection)) dispatch(connection);
}

/// True once the whole body is in.
bool HttpServer::Loop::takeBody(Connection& connection) {
    std::string& body = connection.request.body;
    // A body that is too long is still read to its end, so that the service can refuse it with its line.
    constexpr std::size_t kept = longestBody + 1;
    if (!connection.head.chunked) {
        const auto piece =
            static_cast<std::size_t>(std::min<std::uint64_t>(connection.bodyLeft, connection.received.size()));
        // One byte more than the longest body is kept, enough to show that it was too long; what
        // follows is counted and dropped.
        if (body.size() < kept) body.append(connection.received, 0, std::min(piece, kept - body.size()));
        connection.received.erase(0, piece);
        connection.bodyLeft -= piece;
        // A request without a body is complete at once, as nothing was left to read.
        return connection.bodyLeft == 0;
    }
    const http::ChunkReader::Progress progress = connection.chunks.read(connection.received, body, kept);
    connection.received.erase(0, progress.consumed);
    if (progress.refusal) {
        refuse(connection, *progress.refusal);
        return false;
    }
    // The total counts announced chunk sizes, so one huge chunk is refused before its data is
    // read.
    if (connection.chunks.total() > longestDroppedBody) {
        refuse(connection, {status::tooLarge, "the body is too long"});
        return false;
    }
    return progress.done;
}

void HttpServer::Loop::dispatch(Connection& connection) {
    // From here until collectDone the loop leaves the connection alone: expire skips it, and epoll
    // no longer reports it.
    connection.stage = Stage::serving;
    // Whatever else the client sends waits in the socket until the answer has gone.
    epoll_ctl(events_.fd, EPOLL_CTL_DEL, connection.fd, nullptr);
    {
        const std::lock_guard lock(mutex_);
        (connection.refusedLast ? jobsAfterRefusals_ : jobs_)
            .push_back({connection.fd, std::move(connection.request), connection.head.lastOnConnection,
                        connection.head.method != "HEAD"});
    }
    waiting_.notify_one();
}

void HttpServer::Loop::collectDone() {
    // Swapping the list out keeps the lock short, and the answers are then worked through without
    // holding up the workers.
    std::vector<Done> done;
    {
        const std::lock_guard lock(mutex_);
        done.swap(done_);
    }
    for (Done& answered : done) {
        // A connection being served is neither ended nor its socket closed, so the descriptor
        // still names the same client.
        const auto found = connections_.find(answered.fd);
        if (found != connections_.end()) answer(*found->second, std::move(answered.out), answered.sent);
    }
}

// Takes over an answer whose sending has begun, from a worker or from refuse, and does what its
// outcome asks for.
void HttpServer::Loop::answer(Connection& connection, Outgoing out, Sent sent) {
    const bool wasWatched = connection.stage != Stage::serving;
    connection.refusedLast = out.response.status >= 400;
    connection.toldToWait =
        out.response.status == status::unavailable || out.response.status == status::tooManyRequests;
    connection.out = std::move(out);
    connection.stage = Stage::sending;
    // After serving, the socket has to be put back into epoll first, since `watch` only changes an
    // entry that exists and `end` removes one.
    if (!wasWatched) {
        epoll_event nothingYet{.events = 0, .data = {.fd = connection.fd}};
        epoll_ctl(events_.fd, EPOLL_CTL_ADD, connection.fd, &nothingYet);
    }
    if (sent == Sent::failed) return end(connection);
    if (sent == Sent::all) return finishAnswer(connection);
    // Set once for all that is left of the answer; writeTo does not extend it as parts go out.
    setDeadline(connection, limits_.send);
    watch(connection, EPOLLOUT);
}

// Answers for the loop itself, without a worker. It always closes, because after a malformed or
// abandoned request nobody can tell where the next one would begin.
void HttpServer::Loop::refuse(Connection& connection, const http::Refusal& refusal) {
    Outgoing out = http::outgoing({refusal.status, refusal.line + '\n'}, true, true);
    const Sent sent = http::sendSome(connection.fd, out);
    answer(connection, std::move(out), sent);
}

// When only a part went out, the connection stays watched for EPOLLOUT and this is called again.
void HttpServer::Loop::writeTo(Connection& connection) {
    const Sent sent = http::sendSome(connection.fd, connection.out);
    if (sent == Sent::failed) return end(connection);
    if (sent == Sent::all) finishAnswer(connection);
}

void HttpServer::Loop::finishAnswer(Connection& connection) {
    // The body's memory, and with it its room, is given back only once all of it has gone. Assigning an empty
    // string would keep its buffer.
    const bool closing = connection.out.closing;
    { const Outgoing sent = std::move(connection.out); }
    if (connection.received.capacity() > 16 * 1024) connection.received.shrink_to_fit();
    if (closing) {
        // Ends only the sending side, so the client sees the answer end while what it still sends
        // is read and dropped until the deadline.
        shutdown(connection.fd, SHUT_WR);
        connection.stage = Stage::lingering;
        connection.received.clear();
        setDeadline(connection, lingering);
        return watch(connection, EPOLLIN);
    }
    // Fresh readers for the next request. `received` is kept, as it may already hold part of that
    // request.
    connection.reader = {};
    connection.chunks = {};
    connection.head = {};
    if (connection.toldToWait && limits_.rest > Steady::duration::zero()) {
        // What it sends meanwhile waits in the socket.
        connection.stage = Stage::resting;
        setDeadline(connection, limits_.rest);
        return watch(connection, 0);
    }
    awaitNext(connection);
}

// advance is called at once because bytes that are already in `received` cause no event in epoll.
void HttpServer::Loop::awaitNext(Connection& connection) {
    connection.stage = Stage::idle;
    setDeadline(connection, limits_.idle);
    watch(connection, EPOLLIN);
    advance(connection);
}

void HttpServer::Loop::expire(Steady::time_point now) {
    // Starts from the maximum and is lowered by the deadlines still to come, and by setDeadline
    // for connections that go on below.
    nextExpiry_ = Steady::time_point::max();
    // Late connections are gathered first, because `end` erases from the map that the loop above
    // walks through.
    std::vector<Connection*> late;
    for (auto& [fd, connection] : connections_) {
        if (connection->stage == Stage::serving) continue;
        if (connection->deadline <= now) {
            late.push_back(connection.get());
        } else {
            nextExpiry_ = std::min(nextExpiry_, connection->deadline);
        }
    }
    for (Connection* connection : late) {
        // A client that has sent nothing of a request is closed without a word; one that has begun
        // is told with 408 what took too long.
        const bool begun = !connection->received.empty() || connection->reader.head().method.size() > 0;
        if (connection->stage == Stage::resting) {
            awaitNext(*connection);
        } else if (connection->stage == Stage::head && begun) {
            refuse(*connection, {408, fmt::format("the request's head took longer than {} ms", limits_.head.count())});
        } else if (connection->stage == Stage::body) {
            refuse(*connection, {408, fmt::format("the request's body took longer than {} ms", limits_.body.count())});
        } else {
            end(*connection);
        }
    }
}

void HttpServer::Loop::end(Connection& connection) {
    // The descriptor is copied because the erase below destroys the connection that holds it. The
    // peer's count is settled before that for the same reason.
    const int fd = connection.fd;
    if (connection.stage != Stage::serving) epoll_ctl(events_.fd, EPOLL_CTL_DEL, fd, nullptr);
    if (const auto held = perAddress_.find(connection.peer); held != perAddress_.end() && --held->second == 0) {
        perAddress_.erase(held);
    }
    connections_.erase(fd);
    close(fd);
}

// Replaces the old deadline. The next expiry is only ever brought forward here, so the loop cannot
// sleep past a deadline.
void HttpServer::Loop::setDeadline(Connection& connection, Steady::duration after) {
    connection.deadline = Steady::now() + after;
    nextExpiry_ = std::min(nextExpiry_, connection.deadline);
}

// The socket must already be in epoll. Events of 0 still let errors and hang-ups through, which
// epoll reports regardless.
void HttpServer::Loop::watch(Connection& connection, std::uint32_t events) {
    epoll_event wanted{.events = events, .data = {.fd = connection.fd}};
    epoll_ctl(events_.fd, EPOLL_CTL_MOD, connection.fd, &wanted);
}

HttpServer::HttpServer(Service& service, const ListenAddress& address, const HttpLimits& limits) : host_(address.host) {
    http::Listener listener(address);
    loop_ = std::make_unique<Loop>(service, listener, limits);
    port_ = loop_->port();
}

// Defined here, where Loop is a complete type, as destroying it through its unique_ptr requires.
HttpServer::~HttpServer() = default;

std::string HttpServer::url() const {
    const bool isIpv6 = host_.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host_ + "]" : host_, port_);
}

} // namespace pebpeb::server

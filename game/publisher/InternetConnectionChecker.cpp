/*
 * Decides whether the network is usable by fetching a configured page over plain HTTP and looking
 * for a marker text in it. Check calls Get, which parses the address, connects, sends one request
 * and reads the head and a limited part of the body. One deadline is shared by the waits for
 * connecting, sending and receiving, so a slow step leaves less time for the next. Get does not
 * follow redirects, and a failure comes back as a Response, not as an exception.
 */
#include "game/publisher/InternetConnectionChecker.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "game/publisher/MvConstants.h"

namespace mvsdkInterface {

namespace {

// Limits the body Check reads, in bytes; the marker has to lie wholly within them to be found.
constexpr size_t kCheckedCharacters = 120;
using Clock = std::chrono::steady_clock;

struct Address {
    std::string host, port = "80", path = "/";
};

// Splits what follows the scheme. "host:8080/ok" gives path "/ok", then port "8080", then host
// "host"; a bare "host" keeps port "80" and path "/". The path is cut off first, so that a colon
// inside it is not taken for the port's.
bool Parse(const std::string& address, Address& out) {
    const std::string scheme = "http://";
    if (address.rfind(scheme, 0) != 0) return false;
    std::string rest = address.substr(scheme.size());
    const size_t slash = rest.find('/');
    if (slash != std::string::npos) {
        out.path = rest.substr(slash);
        rest.resize(slash);
    }
    const size_t colon = rest.rfind(':');
    if (colon != std::string::npos) {
        out.port = rest.substr(colon + 1);
        rest.resize(colon);
    }
    out.host = rest;
    return !out.host.empty() && !out.port.empty();
}

// Closes its descriptor on every way out of Get. Copying is disabled because two owners would
// close the same number twice.
class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Waits for the socket until the deadline; false when it passed.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        // Worked out anew on each turn, so an interrupted poll does not lengthen the wait.
        // Rounding up turns 0.4 ms left into 1, where rounding down would give up before the
        // deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left));
        // An error or a hang-up on the socket also counts as ready; the call that follows the wait
        // then reports it.
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

}  // namespace

InternetConnectionChecker::Response InternetConnectionChecker::Get(const std::string& address, size_t maxBody,
                                                                   double timeoutSeconds) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(timeoutSeconds));
    // Every failure leaves through here, and the clock decides its kind: a refusal before the
    // deadline is not marked as timed out.
    auto failed = [&deadline] {
        Response r;
        r.timedOut = Clock::now() >= deadline;
        return r;
    };
    Address a;
    if (!Parse(address, a)) {
        engine::Log::Warning("InternetConnectionChecker: not a plain http address: " + address);
        return failed();
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(a.host.c_str(), a.port.c_str(), &hints, &found) != 0 || !found) return failed();
    // Frees the address list on each later return; found stays usable until then.
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> hold(found, &freeaddrinfo);

    Socket s(
        ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol));
    if (s.fd() < 0) return failed();
    // A non-blocking connect normally stops with EINPROGRESS. The socket becoming writable only
    // says that the attempt is over, so SO_ERROR is read to learn whether it succeeded.
    if (::connect(s.fd(), found->ai_addr, found->ai_addrlen) != 0) {
        if (errno != EINPROGRESS || !WaitFor(s.fd(), POLLOUT, deadline)) return failed();
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return failed();
    }
    // With HTTP/1.0 and "Connection: close" the server marks the end of the body by closing, so
    // the reader needs no chunk decoding.
    const std::string request =
        "GET " + a.path + " HTTP/1.0\r\nHost: " + a.host + "\r\nConnection: close\r\n\r\n";
    for (size_t sent = 0; sent < request.size();) {
        if (!WaitFor(s.fd(), POLLOUT, deadline)) return failed();
        // send may take only part of the request, hence the offset. MSG_NOSIGNAL turns a closed
        // connection into an error return, where SIGPIPE would by default end the process.
        const ssize_t n = ::send(s.fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) return failed();
        if (n > 0) sent += static_cast<size_t>(n);
    }

    // Reads the head and as much of the body as is asked for.
    std::string received;
    // npos means the blank line that ends the head has not arrived yet.
    size_t bodyStart = std::string::npos;
    char buffer[4096];
    for (;;) {
        if (bodyStart != std::string::npos && received.size() - bodyStart >= maxBody) break;
        if (received.size() > size_t{64} * 1024) return failed();  // a head this long is no answer
        if (!WaitFor(s.fd(), POLLIN, deadline)) return failed();
        const ssize_t n = ::recv(s.fd(), buffer, sizeof buffer, 0);
        // The server has closed: a body shorter than maxBody is accepted, but a head without its
        // blank line is refused after the loop.
        if (n == 0) break;
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            return failed();
        }
        received.append(buffer, static_cast<size_t>(n));
        // Searches all that was received, not just the new piece, because the four characters may
        // be split between two reads.
        if (bodyStart == std::string::npos)
            if (size_t end = received.find("\r\n\r\n"); end != std::string::npos) bodyStart = end + 4;
    }
    if (bodyStart == std::string::npos) return failed();
    // "HTTP/1.1 200 OK"
    Response r;
    const size_t space = received.find(' ');
    if (received.rfind("HTTP/", 0) != 0 || space == std::string::npos) return failed();
    // For the line above, the space is at index 8, so reading starts at 9 and stops at the next
    // space with 200.
    auto [end, ec] =
        std::from_chars(received.data() + space + 1, received.data() + received.size(), r.status);
    if (ec != std::errc()) return failed();
    // Cut again, since the last read may have brought more than maxBody bytes.
    r.body = received.substr(bodyStart, maxBody);
    return r;
}

bool InternetConnectionChecker::Check() {
    const MvConstants& settings = MvConstants::Settings();
    const Response r =
        Get(settings.ConnectionCheckAddress, kCheckedCharacters, settings.ConnectionCheckTimeoutSeconds);
    // 299 counts as a failure.
    const std::string text = r.status >= 200 && r.status <= 298 ? r.body : std::string();
    // The marker is what proves the right page answered: a login page sent with status 200 but
    // without it counts as offline. An empty marker would be found in any text, so it is ruled out
    // first.
    const bool online = !settings.ConnectionCheckMarker.empty() &&
                        text.find(settings.ConnectionCheckMarker) != std::string::npos;
    if (r.timedOut)
        engine::Log::Warning("InternetConnectionChecker: " + settings.ConnectionCheckAddress +
                             " gave no answer within " +
                             std::to_string(settings.ConnectionCheckTimeoutSeconds) + " s");
    else if (r.status == 0)
        engine::Log::Info("InternetConnectionChecker: " + settings.ConnectionCheckAddress +
                          " cannot be reached");
    return online;
}

}  // namespace mvsdkInterface

// The connection check against a small page server of the test's own on the
// loopback address.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "game/publisher/InternetConnectionChecker.h"
#include "game/publisher/MvConstants.h"

namespace {

using mvsdkInterface::InternetConnectionChecker;
using mvsdkInterface::MvConstants;

// Answers one request with a fixed response, or not at all.
class PageServer {
  public:
    // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
    // reads it back into port_. The socket is already listening when the constructor returns, so a
    // client may connect before the thread has reached accept.
    explicit PageServer(std::string response, bool answer = true) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t length = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 1);
        thread_ = std::thread([this, response = std::move(response), answer] {
            const int client = ::accept(fd_, nullptr, nullptr);
            // The destructor shuts the listening socket down, which ends a waiting accept with an
            // error. Without this exit a server that nobody called would go on to read from a bad
            // descriptor.
            if (client < 0) return;
            char buffer[1024];
            (void)::recv(client, buffer, sizeof buffer, 0);
            if (answer)
                (void)::send(client, response.data(), response.size(), MSG_NOSIGNAL);
            else
                while (::recv(client, buffer, sizeof buffer, 0) > 0) {
                }  // holds on until the client gives up
            ::close(client);
        });
    }
    ~PageServer() {
        ::shutdown(fd_, SHUT_RDWR);
        // The thread uses fd_ through this, so it has to end before the socket is closed and the
        // members go. Destroying a std::thread that is still joinable would also end the program.
        thread_.join();
        ::close(fd_);
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/check"; }

  private:
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// There is no Content-Length, so the body ends where the server closes the connection.
std::string Page(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: text/html\r\n\r\n" + body;
}

class ConnectionCheckTest : public ::testing::Test {
  protected:
    // Settings() hands out shared settings by reference, so the old values are copied before the
    // test overwrites them. settings_ is declared ahead of the copies because members are
    // initialised in declaration order.
    ConnectionCheckTest()
        : settings_(MvConstants::Settings()),
          address_(settings_.ConnectionCheckAddress),
          marker_(settings_.ConnectionCheckMarker),
          timeout_(settings_.ConnectionCheckTimeoutSeconds) {
        settings_.ConnectionCheckMarker = "three-hearts-online";
        settings_.ConnectionCheckTimeoutSeconds = 0.3f;
    }
    ~ConnectionCheckTest() override {
        settings_.ConnectionCheckAddress = address_;
        settings_.ConnectionCheckMarker = marker_;
        settings_.ConnectionCheckTimeoutSeconds = timeout_;
    }
    MvConstants& settings_;
    const std::string address_, marker_;
    const float timeout_;
};

TEST_F(ConnectionCheckTest, PassesOnAnOkPageWithTheMarkerNearItsStart) {
    // The tagged marker is 26 characters long. After 94 spaces it ends exactly at character 120;
    // after 100 the marker text itself takes characters 104 to 122 and is cut off.
    const std::string marker = "<p>three-hearts-online</p>";
    struct Case {
        int status;
        std::string body;
        bool online;
    } cases[] = {
        {200, marker, true},
        {298, marker, true},
        {299, marker, false},
        {404, marker, false},
        {200, "<p>something else</p>", false},
        {200, std::string(100, ' ') + marker, false},  // the marker ends past character 120
        {200, std::string(94, ' ') + marker, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + std::to_string(c.body.size()));
        // A server answers one request, so each case needs a new one on a port of its own.
        PageServer server(Page(c.status, c.body));
        settings_.ConnectionCheckAddress = server.address();
        EXPECT_EQ(InternetConnectionChecker::Check(), c.online);
    }
}

TEST_F(ConnectionCheckTest, GivesUpAtItsTimeoutWhenNothingAnswers) {
    PageServer silent("", false);
    settings_.ConnectionCheckAddress = silent.address();
    EXPECT_FALSE(InternetConnectionChecker::Check());
    // Not an answer cut short by the server: the check's own limit ended it.
    PageServer again("", false);
    // Without a response the status stays 0 for a timeout and for a refused address alike;
    // timedOut is what tells the two apart.
    const auto r = InternetConnectionChecker::Get(again.address(), 120, 0.3);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.timedOut);
    // A closed port and an address that is not plain http fail at once.
    EXPECT_FALSE(InternetConnectionChecker::Get("http://127.0.0.1:1/check", 120, 0.3).timedOut);
    EXPECT_EQ(InternetConnectionChecker::Get("https://127.0.0.1/", 120, 0.3).status, 0);
}

}  // namespace

#pragma once
// Whether the network answers: fetches a known page (an address of the
// settings) and looks for its marker near the start. It blocks the calling
// thread, for the settings' timeout at most.
#include <string>

namespace mvsdkInterface {

class InternetConnectionChecker {
  public:
    static bool Check();

    // The answer to a plain "http://host[:port]/path" request: its status and
    // the first maxBody bytes of its body; status 0 when the request failed
    // or took longer than timeoutSeconds in all.
    struct Response {
        int status = 0;
        std::string body;
        bool timedOut = false;
    };
    static Response Get(const std::string& address, size_t maxBody, double timeoutSeconds);
};

}  // namespace mvsdkInterface

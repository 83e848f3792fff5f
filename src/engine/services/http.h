#pragma once
// Blocking HTTP requests (GET, or POST with a form body) with a time-out. Only http and https
// addresses are fetched.
#include "engine/base/expected.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { get, post };

struct HttpRequest {
    std::string url;
    std::chrono::milliseconds timeout{5000};  // for the whole exchange, connecting included
    std::vector<std::pair<std::string, std::string>> headers{};
    HttpMethod method = HttpMethod::get;
    std::string body{};  // sent with a POST
};

// Any status the server sent; a 404 is an answer, not an error.
struct HttpResponse {
    int status = 0;
    std::string body;
};

enum class HttpFault {
    badAddress,  // not an http or https address, or a host that does not resolve
    refused,     // nothing listens there
    timedOut,
    badReply,  // something answered, but not in HTTP
    offline,   // the game runs without a network
    failed,    // anything else on the way
};

struct HttpError {
    HttpFault fault;
    std::string message;  // one line for the console
};

class Http {
public:
    virtual ~Http() = default;
    virtual Expected<HttpResponse, HttpError> send(const HttpRequest& request) = 0;
    Expected<HttpResponse, HttpError> get(HttpRequest request) {
        request.method = HttpMethod::get;
        return send(request);
    }
};

// For runs that must not reach out: every request fails as offline, at once.
class OfflineHttp final : public Http {
public:
    Expected<HttpResponse, HttpError> send(const HttpRequest& request) override {
        return unexpected(HttpError{HttpFault::offline, "no network in this run: " + request.url});
    }
};

}  // namespace engine

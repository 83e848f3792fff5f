/*
 * Serves HTTP-style requests on a loopback port from one background thread, which the constructor
 * starts and the destructor stops and joins. That thread takes one connection at a time: it
 * accepts, reads, records the request and then asks the reply function, so a slow reply delays the
 * next client. The reply function runs on that thread, so state it shares with the test needs its
 * own synchronisation. Recorded requests cross threads under a mutex, and httpAnswer builds text
 * that a reply can return.
 */
#pragma once
// A tiny server on 127.0.0.1 for tests that speak to the network: it reads each request up to
// its blank line and sends whatever the test's reply function returns, or holds the connection
// open without a word when that returns nothing.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

class LoopbackServer {
public:
    using Reply = std::function<std::optional<std::string>(const std::string& request)>;

    explicit LoopbackServer(Reply reply) : reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which lets the system choose a free one; getsockname then reads
        // back its number for url().
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        port_ = ntohs(address.sin_port);
        // Started last, because serve() uses the listener set up above.
        thread_ = std::thread([this] { serve(); });
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        // An idle serve() sees this within its 20 ms poll. The join must come before the closing,
        // as the thread still uses these descriptors.
        stop_ = true;
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listener_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // A port on which nothing listens, for the refused case.
    static int closedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            std::string request = readRequest(fd);
            {
                std::lock_guard lock(mutex_);
                // Recorded before the reply goes out, so a client that has its answer finds its
                // request in requests().
                requests_.push_back(request);
            }
            if (auto answer = reply_(request)) {
                ::send(fd, answer->data(), answer->size(), MSG_NOSIGNAL);
                ::close(fd);
            } else {
                held_.push_back(fd);
            }
        }
    }
    // Up to the blank line, and the body that its Content-Length announces.
    static std::string readRequest(int fd) {
        std::string request;
        char buffer[4096];
        auto complete = [&request] {
            const size_t end = request.find("\r\n\r\n");
            if (end == std::string::npos) return false;
            const size_t length = request.find("Content-Length: ");
            // A match beyond the blank line belongs to the body, so the request counts as having
            // no announced length.
            if (length == std::string::npos || length > end) return true;
            // With the blank line at 60 and a length of 5, the request is complete at 60 + 4 + 5 =
            // 69 bytes.
            return request.size() >= end + 4 + std::stoul(request.substr(length + 16));
        };
        while (!complete()) {
            pollfd p{fd, POLLIN, 0};
            // After two seconds of silence, whatever has arrived is returned, even if incomplete.
            if (::poll(&p, 1, 2000) <= 0) break;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        return request;
    }

    Reply reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    // Needs no lock: the destructor reads it only after the join.
    std::vector<int> held_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// Each extra header must end in its own "\r\n", since the blank line's follows directly.
inline std::string httpAnswer(int status, const std::string& body, const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + std::to_string(status) +
           " Whatever\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           extraHeaders + "\r\n" + body;
}

}  // namespace engine::testing

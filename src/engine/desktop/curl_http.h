#pragma once
// HTTP through libcurl: blocking requests, and picture downloads on a worker thread of their own.
// Only http and https are spoken, redirects included.
#include "engine/services/http.h"
#include "engine/services/picture_download.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

class CurlHttp final : public Http {
public:
    CurlHttp();
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;
    ~CurlHttp() override;
    Expected<HttpResponse, HttpError> send(const HttpRequest& request) override;
};

// One download at a time, in the order asked; going away cancels the one under way.
class CurlPictureDownload final : public PictureDownload {
public:
    explicit CurlPictureDownload(std::filesystem::path temporaryDirectory,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(10));
    CurlPictureDownload(const CurlPictureDownload&) = delete;
    CurlPictureDownload& operator=(const CurlPictureDownload&) = delete;
    ~CurlPictureDownload() override;

protected:
    void begin(Job job) override;

private:
    void work(std::stop_token stop);

    std::chrono::milliseconds timeout_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> queue_;
    std::atomic<bool> cancelled_{false};
    std::jthread worker_;  // last: it must stop before the queue it reads goes
};

}  // namespace engine

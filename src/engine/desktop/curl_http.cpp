/*
 * Runs HTTP requests through one blocking function, shared by the direct client and the picture
 * worker. The worker takes jobs from a queue guarded by a mutex, fetches each reply into memory,
 * and writes the file only after a 2xx status. Each job it takes ends in one finish call, with the
 * file's path or an error message. Destruction sets a flag that the transfer's progress callback
 * polls, then stops and joins the thread.
 */
#include "engine/desktop/curl_http.h"

#include "engine/services/address.h"
#include "engine/storage/files.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace engine {

namespace {

// libcurl takes any return other than the offered byte count as a write error, so the whole block
// is reported as consumed.
size_t collect(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

int abortWhenCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return cancelled != nullptr && static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

// A cancelled transfer ends with libcurl's aborted-by-callback code, which has no case here and so
// becomes failed.
HttpFault faultOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return HttpFault::timedOut;
        case CURLE_COULDNT_CONNECT: return HttpFault::refused;
        case CURLE_URL_MALFORMAT:
        case CURLE_COULDNT_RESOLVE_HOST: return HttpFault::badAddress;
        // The address was checked before, so an unsupported protocol here is a reply without
        // an HTTP status line.
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_BAD_CONTENT_ENCODING: return HttpFault::badReply;
        default: return HttpFault::failed;
    }
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

Expected<HttpResponse, HttpError> perform(const HttpRequest& request, const std::atomic<bool>* cancelled) {
    if (auto address = checkWebAddress(request.url); !address) {
        return unexpected(HttpError{HttpFault::badAddress, address.error()});
    }
    Easy easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) return unexpected(HttpError{HttpFault::failed, "cannot start an HTTP request"});
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // A failed append returns null and leaves the list as it was; keeping the old head means
        // the list can still be sent and freed.
        if (curl_slist* more = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str()))
            list = more;
    }
    Headers headers(list, curl_slist_free_all);
    HttpResponse response;
    char reason[CURL_ERROR_SIZE] = "";
    CURL* c = easy.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    if (request.method == HttpMethod::post) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying the body, so the request must stay unchanged
        // until the transfer returns. The explicit size lets a body hold zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals, safe on any thread
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Gravewick");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, reason);
    // libcurl calls the progress function only when this option is 0, so a request without a
    // cancel flag is never polled.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, cancelled != nullptr ? 0L : 1L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, cancelled);

    CURLcode code = curl_easy_perform(c);
    // An HTTP error status is not a failure here: a 404 still gives CURLE_OK and comes back as a
    // response, whose status the caller must judge.
    if (code != CURLE_OK) {
        std::string cause = reason[0] != '\0' ? reason : curl_easy_strerror(code);
        const char* verb = request.method == HttpMethod::post ? "POST" : "GET";
        return unexpected(HttpError{faultOf(code), fmt::format("{} {}: {}", verb, request.url, cause)});
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

}  // namespace

CurlHttp::CurlHttp() {
    // libcurl counts these initialisations, so each object pairs its own with one cleanup, and the
    // two classes can live side by side.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}
CurlHttp::~CurlHttp() {
    curl_global_cleanup();
}

Expected<HttpResponse, HttpError> CurlHttp::send(const HttpRequest& request) {
    return perform(request, nullptr);
}

CurlPictureDownload::CurlPictureDownload(std::filesystem::path temporaryDirectory,
                                         std::chrono::milliseconds timeout)
    : PictureDownload(std::move(temporaryDirectory)), timeout_(timeout) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Started last, because the thread may use the members and libcurl at once.
    worker_ = std::jthread([this](std::stop_token stop) { work(std::move(stop)); });
}

CurlPictureDownload::~CurlPictureDownload() {
    // Stopping the thread only ends its wait for a job; this flag is what aborts a transfer under
    // way. The join must come before the cleanup, so that no transfer is still using libcurl.
    cancelled_ = true;
    worker_.request_stop();
    wake_.notify_all();
    worker_.join();
    curl_global_cleanup();
}

void CurlPictureDownload::begin(Job job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void CurlPictureDownload::work(std::stop_token stop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The wait gives false only when a stop is requested and the queue is empty. Jobs
            // still queued at shutdown are therefore taken too, with the cancel flag already set.
            if (!wake_.wait(lock, stop, [&] { return !queue_.empty(); })) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // The lock is released by now, so begin can queue more jobs during a long download.
        auto response = perform({.url = job.url, .timeout = timeout_}, &cancelled_);
        if (!response) {
            finish(job.id, unexpected(DownloadError{response.error().message}));
        } else if (response->status < 200 || response->status > 299) {
            finish(
                job.id,
                unexpected(DownloadError{fmt::format("GET {}: HTTP status {}", job.url, response->status)}));
        } else if (auto written = writeFileAtomically(job.file, response->body); !written) {
            finish(job.id, unexpected(DownloadError{written.error().message}));
        } else {
            finish(job.id, job.file);
        }
    }
}

}  // namespace engine

/*
 * Takes download requests, checks the file name and address, and passes good ones to the
 * subclass's begin(), whose outcome comes back through finish(). Outcomes wait in finished_ under
 * a mutex until deliverFinished() matches them to pending_ by id. pending_ and nextId_ have no
 * lock, so fetch() and deliverFinished() belong on one thread, while finish() may run on another.
 */
#include "engine/services/picture_download.h"

#include "engine/services/address.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

std::optional<std::string> checkPlainFileName(std::string_view name) {
    if (name.empty()) return "the file name is empty";
    if (name == "." || name == "..") return fmt::format("\"{}\" is not a file name", name);
    if (name.find_first_of("/\\") != std::string_view::npos) {
        return fmt::format("the file name \"{}\" holds a directory separator", name);
    }
    // Broader than the test for ".." alone: "a..png" is refused too.
    if (name.find("..") != std::string_view::npos)
        return fmt::format("the file name \"{}\" holds \"..\"", name);
    if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; })) {
        return fmt::format("the file name \"{}\" holds control characters", name);
    }
    return std::nullopt;
}

void PictureDownload::fetch(const std::string& url, const std::string& fileName, DownloadListener done,
                            const Lifetime& owner) {
    std::uint64_t id = nextId_++;
    // Registered before the checks, so that a refusal also reaches the listener from
    // deliverFinished() and not from inside fetch().
    pending_.push_back({id, std::move(done), owner.watch()});
    if (auto bad = checkPlainFileName(fileName)) {
        finish(id, unexpected(DownloadError{"refused the download: " + *bad}));
        return;
    }
    if (auto address = checkWebAddress(url); !address) {
        finish(id, unexpected(DownloadError{address.error()}));
        return;
    }
    begin({id, url, directory_ / fileName});
}

void PictureDownload::finish(std::uint64_t id, DownloadResult result) {
    std::lock_guard lock(finishedMutex_);
    finished_.emplace_back(id, std::move(result));
}

void PictureDownload::deliverFinished() {
    std::vector<std::pair<std::uint64_t, DownloadResult>> ready;
    {
        // Locked for the swap only: a listener below may call fetch(), whose refusal takes this
        // mutex again in finish().
        std::lock_guard lock(finishedMutex_);
        ready.swap(finished_);
    }
    for (auto& [id, result] : ready) {
        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [wanted = id](const Pending& p) { return p.id == wanted; });
        if (it == pending_.end()) continue;
        // Moved out and erased before the call, since a listener that calls fetch() grows pending_
        // and would invalidate the iterator.
        Pending job = std::move(*it);
        pending_.erase(it);
        if (!job.owner.expired() && job.done) job.done(result);
    }
}

void OfflinePictureDownload::begin(Job job) {
    finish(job.id, unexpected(DownloadError{"no network in this run: " + job.url}));
}

}  // namespace engine

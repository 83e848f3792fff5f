#pragma once
// Downloading a picture into the temporary directory under a name the caller chooses, such as a
// friend's id followed by ".png". The name must be a plain file name: no separators, no "..",
// so an answer from outside can never place a file anywhere else. The result reaches its
// listener on the game thread, on a later tick, and never once the listener's owner has ended.
#include "engine/base/expected.h"
#include "engine/base/lifetime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DownloadError {
    std::string message;
};
using DownloadResult = Expected<std::filesystem::path, DownloadError>;
using DownloadListener = std::function<void(const DownloadResult&)>;

// Nothing when `name` may be used as a file name in the temporary directory, else why not.
std::optional<std::string> checkPlainFileName(std::string_view name);

class PictureDownload {
public:
    explicit PictureDownload(std::filesystem::path temporaryDirectory)
        : directory_(std::move(temporaryDirectory)) {}
    virtual ~PictureDownload() = default;

    void fetch(const std::string& url, const std::string& fileName, DownloadListener done,
               const Lifetime& owner);
    // The game thread, once a tick: hands finished downloads to their listeners.
    void deliverFinished();

protected:
    struct Job {
        std::uint64_t id;
        std::string url;
        std::filesystem::path file;  // inside the temporary directory
    };
    // Starts a checked download; the implementation calls finish() from any thread when done.
    virtual void begin(Job job) = 0;
    void finish(std::uint64_t id, DownloadResult result);

private:
    struct Pending {
        std::uint64_t id;
        DownloadListener done;
        std::weak_ptr<const void> owner;
    };
    std::filesystem::path directory_;
    std::uint64_t nextId_ = 1;
    std::vector<Pending> pending_;
    std::mutex finishedMutex_;
    std::vector<std::pair<std::uint64_t, DownloadResult>> finished_;
};

// Every download fails: the run has no network.
class OfflinePictureDownload final : public PictureDownload {
public:
    using PictureDownload::PictureDownload;

protected:
    void begin(Job job) override;
};

}  // namespace engine

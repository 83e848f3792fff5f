#pragma once
// The overlay "YOUR MESSAGES": friends who ask for an energy point (SEND gifts one, once a day
// per friend), friends who sent one (ACCEPT adds it), and other messages; every row can be
// dismissed.
#include "engine/scenes/scene.h"
#include "social/friends.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gw {

class Guard;
class Social;

inline constexpr std::string_view inboxPopupScene = "inboxPopup";

enum class RequestKind { energySend, energyReceive, other };

struct InboxRequest {
    std::string id;
    std::string fromId, fromName;
    std::string message;
    std::optional<RequestKind> kind;  // none: the request carries no data that reads, and gets no row
};
std::vector<InboxRequest> readRequests(const nlohmann::json& answer);
// The text of a request's row.
std::string requestText(const InboxRequest& request);

struct InboxParams {
    std::vector<InboxRequest> reqList;
    std::vector<FriendRecord> friendsData;
};

class InboxPopup final : public engine::Scene {
public:
    explicit InboxPopup(Social& social) : social_(social) {}

protected:
    void create(const engine::SceneEvent& e) override;
    void destroy() override;

private:
    struct Row {
        engine::Ref<engine::Group> group;
    };
    void buildRows();
    void removeRow(std::size_t index, std::function<void()> after = {});
    void answer(std::string_view status);
    void close();

    Social& social_;
    InboxParams params_;
    std::vector<Row> rows_;
    engine::Ref<engine::Group> list_;
    bool closing_ = false;
    int remaining_ = 0;
    float nextY_ = 25;
    std::string sendTo_;
    std::size_t sendRow_ = 0;
    std::weak_ptr<Guard> sendGuard_;
};

}  // namespace gw

#pragma once
// The ad network that ships with the game: no outside service, only a plainly labelled house
// card over the whole stage, reporting the phases a real network would. An interstitial closes
// as soon as its close button is pressed. A rewarded video runs a countdown first: its close
// button works once the countdown is over, and only then is the reward reported; the back key
// closes it early, without the reward. Everything runs on game time.
#include "engine/base/lifetime.h"
#include "engine/services/ad_network.h"

#include <array>
#include <chrono>
#include <string>

namespace engine {

class Group;
class Stage;
class Scheduler;
class Text;
class Button;

struct HouseAdOptions {
    bool enabled = true;  // false for --no-ads: nothing ever loads
    int videoSeconds = 3;
    std::string font{};  // the game's font name for the card's lettering
};

class HouseAdNetwork final : public AdNetwork {
public:
    HouseAdNetwork(Stage& stage, Scheduler& scheduler, HouseAdOptions options = {});
    HouseAdNetwork(const HouseAdNetwork&) = delete;
    HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;
    ~HouseAdNetwork() override;

    void init(const std::string& appId, AdListener listener, bool testMode) override;
    void load(AdKind kind, const std::string& unitId, bool personalised) override;
    bool isLoaded(AdKind kind) const override;
    void show(AdKind kind) override;

    // The back key, which the runtime offers here before the game hears it: true when a card
    // was up and has been closed.
    bool back();
    bool showing() const;

private:
    void report(AdPhase phase, std::optional<AdKind> kind, std::string response = {});
    void buildCard(AdKind kind);
    void countDown();
    void close();

    Stage& stage_;
    Scheduler& scheduler_;
    HouseAdOptions options_;
    AdListener listener_;
    std::array<bool, 2> loaded_{};
    Group* card_ = nullptr;  // owned by the stage; cleared when closed
    Text* countdown_ = nullptr;
    Button* closeButton_ = nullptr;
    AdKind showingKind_ = AdKind::interstitial;
    int secondsLeft_ = 0;
    Lifetime lifetime_;  // the reports still to be delivered end with the network
};

}  // namespace engine

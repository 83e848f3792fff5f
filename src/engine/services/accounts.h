#pragma once
// The social network and the game service. Nobody can sign in to either here, and they say so:
// every request is answered at once, truthfully, with "not signed in".
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct ServiceAnswer {
    bool ok = false;
    std::string message;
};
using AnswerListener = std::function<void(const ServiceAnswer&)>;

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual bool signedIn() const = 0;
    virtual void login(const AnswerListener& answer) = 0;
    // A request of the network's own API, such as the friends list.
    virtual void request(std::string_view path, const AnswerListener& answer) = 0;
};

class GameService {
public:
    virtual ~GameService() = default;
    virtual bool signedIn() const = 0;
    virtual void signIn(const AnswerListener& answer) = 0;
    virtual void submitScore(std::string_view leaderboard, long long score, const AnswerListener& answer) = 0;
    virtual void unlockAchievement(std::string_view achievement, const AnswerListener& answer) = 0;
};

class NoSocialNetwork final : public SocialNetwork {
public:
    bool signedIn() const override { return false; }
    void login(const AnswerListener& answer) override { answer(notSignedIn()); }
    void request(std::string_view, const AnswerListener& answer) override { answer(notSignedIn()); }

private:
    static ServiceAnswer notSignedIn() { return {false, "nobody is signed in to a social network"}; }
};

class NoGameService final : public GameService {
public:
    bool signedIn() const override { return false; }
    void signIn(const AnswerListener& answer) override { answer(notSignedIn()); }
    void submitScore(std::string_view, long long, const AnswerListener& answer) override {
        answer(notSignedIn());
    }
    void unlockAchievement(std::string_view, const AnswerListener& answer) override { answer(notSignedIn()); }

private:
    static ServiceAnswer notSignedIn() { return {false, "nobody is signed in to a game service"}; }
};

}  // namespace engine

#pragma once
// What a phone would lend the game: the store's review prompt, a web view and a mail composer.
// None exists on this system, and each says so rather than pretending.
#include "engine/base/expected.h"

#include <string>
#include <string_view>

namespace engine {

class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual bool available() const = 0;
    // Shows the store's own review prompt; false when there is none.
    virtual bool request() = 0;
};

class WebView {
public:
    virtual ~WebView() = default;
    virtual Expected<void, std::string> open(std::string_view address) = 0;
};

struct MailDraft {
    std::string to, subject, body;
    bool html = false;
};

class Mail {
public:
    virtual ~Mail() = default;
    virtual Expected<void, std::string> compose(const MailDraft& draft) = 0;
};

class NoStoreReview final : public StoreReview {
public:
    bool available() const override { return false; }
    bool request() override { return false; }
};

class NoWebView final : public WebView {
public:
    Expected<void, std::string> open(std::string_view) override {
        return unexpected(std::string("there is no web view on this system"));
    }
};

class NoMail final : public Mail {
public:
    Expected<void, std::string> compose(const MailDraft&) override {
        return unexpected(std::string("there is no mail composer on this system"));
    }
};

}  // namespace engine

#pragma once
// What a phone would lend the game: the store's review prompt, a web view and a mail composer.
// A desktop has none of them. Its web view and mail composer hand the address to the system's
// browser and mail program (through Links), which cannot tell the game what they load; the
// review prompt says that there is none.
#include "engine/base/expected.h"
#include "engine/services/links.h"

#include <functional>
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
    // Asked before each page the view loads, the first included: true lets it load.
    using Watch = std::function<bool(std::string_view address)>;
    virtual ~WebView() = default;
    virtual Expected<void, std::string> open(std::string_view address, Watch watch = {}) = 0;
    virtual void close() = 0;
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

// The system's browser in place of a web view: it opens the page and hears nothing more.
class SystemWebView final : public WebView {
public:
    explicit SystemWebView(Links& links) : links_(links) {}
    Expected<void, std::string> open(std::string_view address, Watch watch = {}) override;
    void close() override {}

private:
    Links& links_;
};

// The system's mail program in place of a composer, through a "mailto:" address. A body marked
// as HTML goes as its text, without the markup.
class SystemMail final : public Mail {
public:
    explicit SystemMail(Links& links) : links_(links) {}
    Expected<void, std::string> compose(const MailDraft& draft) override;

private:
    Links& links_;
};

// The "mailto:" address of a draft.
std::string mailtoAddress(const MailDraft& draft);

}  // namespace engine

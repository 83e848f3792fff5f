/*
 * Hands web pages and mail drafts to the system through Links. A page goes out after its watcher
 * has been asked; a draft becomes a "mailto:" address with percent-encoded fields, its HTML body
 * first reduced to text by plainText().
 */
#include "engine/services/system_apps.h"

#include "engine/services/address.h"

#include <fmt/format.h>

namespace engine {

namespace {

// The text of an HTML body: tags dropped, line breaks kept, the common entities read.
std::string plainText(std::string_view html) {
    std::string out;
    bool inTag = false;
    std::string tag;
    for (char c : html) {
        if (c == '<') {
            inTag = true;
            tag.clear();
        } else if (c == '>' && inTag) {
            inTag = false;
            // The tag is held in lower case without its brackets, so "<BR />" is compared as "br
            // /" and "</P>" as "/p".
            if (tag == "br" || tag == "br/" || tag == "br /" || tag == "/p") out += '\n';
        } else if (inTag) {
            tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            out += c;
        }
    }
    for (auto [entity, ch] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}}) {
        for (size_t at = out.find(entity); at != std::string::npos; at = out.find(entity, at + 1))
            out.replace(at, std::string_view(entity).size(), ch);
    }
    return out;
}

}  // namespace

Expected<void, std::string> SystemWebView::open(std::string_view address, Watch watch) {
    // The watcher is asked once, for this address. Its refusal opens nothing and still counts as
    // success, not as an error.
    if (watch && !watch(address)) return {};
    return links_.open(address);
}

std::string mailtoAddress(const MailDraft& draft) {
    return fmt::format("mailto:{}?subject={}&body={}", percentEncode(draft.to), percentEncode(draft.subject),
                       percentEncode(draft.html ? plainText(draft.body) : draft.body));
}

Expected<void, std::string> SystemMail::compose(const MailDraft& draft) {
    return links_.open(mailtoAddress(draft));
}

}  // namespace engine

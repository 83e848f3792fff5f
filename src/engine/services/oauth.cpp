/*
 * Signs requests by OAuth 1.0 with HMAC-SHA1 and sends them through http_. A caller goes from
 * getRequestToken to getAccessToken, obtaining a verifier in between, and then to makeRequest with
 * the access token. Each of these takes fresh protocol parameters, adds its own and hands them to
 * signedSend, which has authorization build the signed header. What is signed must match what is
 * sent, so the form body, the base string and the header share one encoding, oauthEncode.
 */
#include "engine/services/oauth.h"

#include "engine/services/address.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The -1 for anything but a hex digit is what lets decode tell a real escape from a stray percent
// sign.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes form encoding: "%41" gives 4 * 16 + 1 = 65, the letter "A", and a plus gives a blank. A
// broken or cut-off escape such as "%4" or "%zz" is kept as it stands rather than dropped.
std::string decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string formOf(const OAuthParams& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        if (!out.empty()) out += '&';
        out += oauthEncode(key) + '=' + oauthEncode(value);
    }
    return out;
}

std::string_view withoutQuery(std::string_view url) {
    // npos is the largest size_t, so min picks whichever mark comes first, and with neither
    // present the whole address is kept.
    return url.substr(0, std::min(url.find('?'), url.find('#')));
}

// The address as it is signed: no query, scheme and host in lower case, no default port.
std::string baseAddress(std::string_view url) {
    std::string base(withoutQuery(url));
    const size_t schemeEnd = base.find("://");
    if (schemeEnd == std::string::npos) return base;
    size_t pathStart = base.find('/', schemeEnd + 3);
    // An address with no path gets "/" as its path. pathStart is taken before the append, so it
    // points at the new slash.
    if (pathStart == std::string::npos) {
        pathStart = base.size();
        base += '/';
    }
    // Stops at pathStart because paths are case-sensitive and must be signed as written.
    std::transform(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(pathStart), base.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string_view scheme(base.data(), schemeEnd);
    const std::string_view authority(base.data() + schemeEnd + 3, pathStart - schemeEnd - 3);
    const std::string_view defaultPort = scheme == "https" ? ":443" : scheme == "http" ? ":80" : "";
    if (!defaultPort.empty() && authority.ends_with(defaultPort))
        base.erase(pathStart - defaultPort.size(), defaultPort.size());
    return base;
}

}  // namespace

std::string oauthEncode(std::string_view text) {
    return percentEncode(text);
}

// Keeps the order and any repeated keys. Empty pairs are skipped and a key without "=" gets an
// empty value, so "a=1&&b" gives a with "1" and b with "". Only the first "=" splits a pair; later
// ones stay in the value.
OAuthParams parseForm(std::string_view form) {
    OAuthParams params;
    while (!form.empty()) {
        const size_t end = form.find('&');
        const std::string_view pair = form.substr(0, end);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            params.emplace_back(decode(pair.substr(0, eq)),
                                eq == std::string_view::npos ? std::string() : decode(pair.substr(eq + 1)));
        }
        // Needed to end the loop: npos + 1 wraps to 0, so remove_prefix would take nothing away
        // and the last pair would be read for ever.
        if (end == std::string_view::npos) break;
        form.remove_prefix(end + 1);
    }
    return params;
}

// The first match wins. A missing key and an empty value look the same to the caller.
std::string formValue(const OAuthParams& params, std::string_view key) {
    auto it = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.first == key; });
    return it == params.end() ? std::string() : it->second;
}

std::string signatureBaseString(std::string_view method, std::string_view url, const OAuthParams& params) {
    OAuthParams all = params;
    // baseAddress drops the query, so its parameters have to be signed along with the others. They
    // are decoded first, so that all go through the same encoding below.
    if (const size_t q = url.find('?'); q != std::string_view::npos) {
        std::string_view query = url.substr(q + 1);
        const OAuthParams fromQuery = parseForm(query.substr(0, query.find('#')));
        all.insert(all.end(), fromQuery.begin(), fromQuery.end());
    }
    std::vector<std::pair<std::string, std::string>> encoded;
    for (const auto& [key, value] : all) encoded.emplace_back(oauthEncode(key), oauthEncode(value));
    // Sorting comes after encoding because the standard orders the encoded bytes, by key and then
    // by value.
    std::sort(encoded.begin(), encoded.end());
    std::string normalised;
    for (const auto& [key, value] : encoded) {
        if (!normalised.empty()) normalised += '&';
        normalised += key + '=' + value;
    }
    // The parameters are encoded a second time as a whole: b = "2" and a = "x y" first become
    // "a=x%20y&b=2", then "a%3Dx%2520y%26b%3D2".
    return fmt::format("{}&{}&{}", method, oauthEncode(baseAddress(url)), oauthEncode(normalised));
}

std::string hmacSha1Signature(std::string_view baseString, const Secret& consumerSecret,
                              const Secret& tokenSecret) {
    // The "&" stays in the key even when a secret is empty.
    const std::string key = oauthEncode(consumerSecret.reveal()) + '&' + oauthEncode(tokenSecret.reveal());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(baseString.data()), baseString.size(), digest, &length);
    // Base64 turns every 3 bytes, or part of 3, into 4 characters: the 20 bytes of SHA-1 need 4 *
    // 7 = 28. EVP_EncodeBlock also writes a closing zero, which falls on the string's own
    // terminator.
    std::string base64(4 * ((length + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), digest, static_cast<int>(length));
    return base64;
}

// Nonce and timestamp are read from clock_ at each call, so a list is meant for one request and
// should not be kept for the next.
OAuthParams OAuthClient::protocolParams(const std::string& consumerKey) const {
    return {{"oauth_consumer_key", consumerKey},
            {"oauth_nonce", clock_.nonce()},
            {"oauth_signature_method", "HMAC-SHA1"},
            {"oauth_timestamp", std::to_string(clock_.timestamp())},
            {"oauth_version", "1.0"}};
}

std::string OAuthClient::authorization(HttpMethod method, const std::string& url,
                                       const OAuthParams& requestParams, OAuthParams protocol,
                                       const Secret& consumerSecret, const Secret& tokenSecret) {
    // The signature covers the request's parameters and the protocol's, but not itself, so it is
    // added to protocol only after this copy is made. The header then carries the protocol
    // parameters alone; the request's own travel in the body or the query.
    OAuthParams signedParams = requestParams;
    signedParams.insert(signedParams.end(), protocol.begin(), protocol.end());
    const char* verb = method == HttpMethod::post ? "POST" : "GET";
    protocol.emplace_back("oauth_signature", hmacSha1Signature(signatureBaseString(verb, url, signedParams),
                                                               consumerSecret, tokenSecret));
    std::string header = "OAuth ";
    for (size_t i = 0; i < protocol.size(); ++i) {
        header += fmt::format("{}{}=\"{}\"", i ? ", " : "", oauthEncode(protocol[i].first),
                              oauthEncode(protocol[i].second));
    }
    return header;
}

Expected<HttpResponse, std::string> OAuthClient::signedSend(HttpMethod method, const std::string& url,
                                                            const OAuthParams& requestParams,
                                                            OAuthParams protocol,
                                                            const Secret& consumerSecret,
                                                            const Secret& tokenSecret) {
    HttpRequest request;
    request.method = method;
    request.url = url;
    if (method == HttpMethod::post) {
        request.body = formOf(requestParams);
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    } else if (!requestParams.empty()) {
        request.url += (url.find('?') == std::string::npos ? "?" : "&") + formOf(requestParams);
    }
    // Signs the url as it was passed in, not request.url: a GET has its parameters in the latter
    // by now, and signatureBaseString would count them twice.
    request.headers.emplace_back(
        "Authorization",
        authorization(method, url, requestParams, std::move(protocol), consumerSecret, tokenSecret));
    auto response = http_.send(request);
    if (!response) return unexpected(std::move(response).error().message);
    // To Http any status is an answer; here only 200 to 299 counts as success. The message names
    // the address without its query.
    if (response->status < 200 || response->status > 299)
        return unexpected(fmt::format("{}: HTTP status {}", withoutQuery(url), response->status));
    return std::move(*response);
}

Expected<OAuthToken, std::string> OAuthClient::getRequestToken(const std::string& consumerKey,
                                                               const std::string& callback,
                                                               const std::string& requestTokenUrl,
                                                               const Secret& consumerSecret) {
    OAuthParams protocol = protocolParams(consumerKey);
    // "oob" is the standard's value for having no callback address. It is added before signing, so
    // the signature covers it.
    protocol.emplace_back("oauth_callback", callback.empty() ? "oob" : callback);
    auto answer =
        signedSend(HttpMethod::post, requestTokenUrl, {}, std::move(protocol), consumerSecret, Secret());
    if (!answer) return unexpected(std::move(answer).error());
    const OAuthParams fields = parseForm(answer->body);
    OAuthToken token{formValue(fields, "oauth_token"), Secret(formValue(fields, "oauth_token_secret"))};
    // An answer in some other format also ends here, since formValue finds no such field in it.
    if (token.token.empty()) return unexpected(std::string("the request-token answer holds no token"));
    return token;
}

Expected<std::string, std::string> OAuthClient::getAccessToken(const OAuthToken& requestToken,
                                                               const std::string& verifier,
                                                               const std::string& consumerKey,
                                                               const Secret& consumerSecret,
                                                               const std::string& accessTokenUrl) {
    OAuthParams protocol = protocolParams(consumerKey);
    protocol.emplace_back("oauth_token", requestToken.token);
    protocol.emplace_back("oauth_verifier", verifier);
    // Signed with the request token's secret, so the token passed in must be the one the verifier
    // was given for. The body is returned unparsed; parseForm and formValue can read it if it is a
    // form.
    auto answer = signedSend(HttpMethod::post, accessTokenUrl, {}, std::move(protocol), consumerSecret,
                             requestToken.secret);
    if (!answer) return unexpected(std::move(answer).error());
    return std::move(answer->body);
}

Expected<HttpResponse, std::string> OAuthClient::makeRequest(
    const std::string& url, const OAuthParams& params, const std::string& consumerKey,
    const OAuthToken& access, const Secret& consumerSecret, HttpMethod method) {
    OAuthParams protocol = protocolParams(consumerKey);
    protocol.emplace_back("oauth_token", access.token);
    // From here on the access token's secret signs; the request token plays no further part.
    return signedSend(method, url, params, std::move(protocol), consumerSecret, access.secret);
}

}  // namespace engine

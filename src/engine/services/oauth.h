#pragma once
// A client of OAuth 1.0a with HMAC-SHA1 signatures: the request token, the access token and
// signed requests, over the game's Http. The nonce and the clock are injected, so that a request
// can be signed again exactly. Secrets are Secret and never appear in a message.
#include "engine/services/http.h"
#include "engine/services/settings.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using OAuthParams = std::vector<std::pair<std::string, std::string>>;

// Percent-encoding as the protocol wants it: everything but letters, digits and "-._~".
std::string oauthEncode(std::string_view text);
// "a=b&c=d" read as pairs, "+" and percent escapes decoded; a pair without "=" has an empty value.
OAuthParams parseForm(std::string_view form);
// The value of the first pair called `key`, or empty.
std::string formValue(const OAuthParams& params, std::string_view key);

// The text that is signed: the method, the address without its query, and every parameter
// (query, form body and protocol parameters) encoded and sorted.
std::string signatureBaseString(std::string_view method, std::string_view url, const OAuthParams& params);
// HMAC-SHA1 of the base string under "consumer secret&token secret", in Base64.
std::string hmacSha1Signature(std::string_view baseString, const Secret& consumerSecret,
                              const Secret& tokenSecret);

struct OAuthToken {
    std::string token;
    Secret secret;
};

struct OAuthClock {
    std::function<std::string()> nonce;
    std::function<long long()> timestamp;  // seconds since the epoch
};

class OAuthClient {
public:
    OAuthClient(Http& http, OAuthClock clock) : http_(http), clock_(std::move(clock)) {}

    // Step 1: a request token for the consumer, to be authorised by the player at the service.
    Expected<OAuthToken, std::string> getRequestToken(const std::string& consumerKey,
                                                      const std::string& callback,
                                                      const std::string& requestTokenUrl,
                                                      const Secret& consumerSecret);
    // Step 3, after the service sent the player back with the verifier: the service's answer,
    // pairs joined by "&" (oauth_token, oauth_token_secret, user_id, screen_name).
    Expected<std::string, std::string> getAccessToken(const OAuthToken& requestToken,
                                                      const std::string& verifier,
                                                      const std::string& consumerKey,
                                                      const Secret& consumerSecret,
                                                      const std::string& accessTokenUrl);
    // A request signed with the consumer's and the account's credentials.
    Expected<HttpResponse, std::string> makeRequest(const std::string& url, const OAuthParams& params,
                                                    const std::string& consumerKey, const OAuthToken& access,
                                                    const Secret& consumerSecret, HttpMethod method);

    // The Authorization header's value for a request, as sent.
    std::string authorization(HttpMethod method, const std::string& url, const OAuthParams& requestParams,
                              OAuthParams protocol, const Secret& consumerSecret, const Secret& tokenSecret);

private:
    OAuthParams protocolParams(const std::string& consumerKey) const;
    Expected<HttpResponse, std::string> signedSend(HttpMethod method, const std::string& url,
                                                   const OAuthParams& requestParams, OAuthParams protocol,
                                                   const Secret& consumerSecret, const Secret& tokenSecret);

    Http& http_;
    OAuthClock clock_;
};

}  // namespace engine

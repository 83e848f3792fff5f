/*
 * Checks OAuth request signing against worked examples, along with percent-encoding and form
 * parsing. signatureBaseString turns method, address and parameters into one string, and
 * hmacSha1Signature signs it with the client secret and the token secret. The first test runs both
 * steps together and the second looks at the base string alone, so if only the first fails, look
 * at the signing step.
 */
#include "engine/services/oauth.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// RFC 5849, section 1.2: the printer's client credentials and the temporary credentials.
const Secret kClientSecret("kd24iq12o263ja94");
const Secret kTemporarySecret("hdro6908p8h5va26");

TEST(OAuth, SignsTheWorkedExamplesOfTheProtocol) {
    struct Case {
        const char* what;
        const char* url;
        // Timestamp and nonce are passed in like the other parameters, so the signature is the
        // same on every run.
        OAuthParams params;
        // Brace-initialising the aggregate extends the life of the temporary Secret() bound here
        // to that of `cases`. Giving Case a constructor would end that and leave the reference
        // dangling.
        const Secret& tokenSecret;
        const char* signature;
    };
    const Case cases[] = {
        {"temporary credentials",
         "https://photos.example.net/initiate",
         {{"oauth_consumer_key", "dpf43f3p2l4k3l03"},
          {"oauth_signature_method", "HMAC-SHA1"},
          {"oauth_timestamp", "137131200"},
          {"oauth_nonce", "wIjqoS"},
          {"oauth_callback", "http://printer.example.com/ready"}},
         Secret(),
         "74KNZJeDHnMBp0EMJ9ZHt/XKycU="},
        {"token credentials",
         "https://photos.example.net/token",
         {{"oauth_consumer_key", "dpf43f3p2l4k3l03"},
          {"oauth_token", "hh8y41x9cueuliin"},
          {"oauth_signature_method", "HMAC-SHA1"},
          {"oauth_timestamp", "137131201"},
          {"oauth_nonce", "walatlh"},
          {"oauth_verifier", "hfdp7dh39dks9884"}},
         kTemporarySecret,
         "gKgrFCywp7rO0OXSjdot/IHF7IU="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            hmacSha1Signature(signatureBaseString("POST", c.url, c.params), kClientSecret, c.tokenSecret),
            c.signature)
            << c.what;
    }
}

TEST(OAuth, BuildsTheBaseStringOfTheProtocolsExample) {
    // RFC 5849, section 3.4.1.1: query, form body and protocol parameters together, with
    // repeated names, encoded characters and empty values.
    const OAuthParams params{{"c2", ""},
                             {"a3", "2 q"},
                             {"oauth_consumer_key", "9djdj82h48djs9d2"},
                             {"oauth_token", "kkg2d1bg8f75shh5"},
                             {"oauth_signature_method", "HMAC-SHA1"},
                             {"oauth_timestamp", "137131201"},
                             {"oauth_nonce", "7d8f3e4a"}};
    // Values are encoded twice: r%20b is decoded, encoded to r%20b for the parameter list, then to
    // r%2520b in the base string. Sorting follows the first encoding: '%' is below '2', so c%40
    // precedes c2, while a raw '@' would come after it. Equal names sort by value, which puts
    // a3=2%20q before a3=a.
    EXPECT_EQ(
        signatureBaseString("POST", "http://EXAMPLE.COM:80/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b", params),
        "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%"
        "26c%2540"
        "%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_"
        "method%3DHMAC-"
        "SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5");
}

TEST(OAuth, EncodesAndReadsFormsAsTheProtocolDoes) {
    EXPECT_EQ(oauthEncode("Ladies + Gentlemen ~ *-._!"), "Ladies%20%2B%20Gentlemen%20~%20%2A-._%21");
    EXPECT_EQ(oauthEncode("\xE2\x98\x83"), "%E2%98%83");
    // Reading accepts a plus sign for a space, though oauthEncode writes %20.
    const auto fields =
        parseForm("oauth_token=ab%2Fc&oauth_token_secret=x+y&user_id=42&screen_name=&flag&=lost");
    EXPECT_EQ(formValue(fields, "oauth_token"), "ab/c");
    EXPECT_EQ(formValue(fields, "oauth_token_secret"), "x y");
    EXPECT_EQ(formValue(fields, "user_id"), "42");
    EXPECT_EQ(formValue(fields, "screen_name"), "");
    EXPECT_EQ(formValue(fields, "flag"), "");
    // An absent name reads like an empty value, so formValue alone cannot tell the two apart.
    EXPECT_EQ(formValue(fields, "missing"), "");
    EXPECT_EQ(parseForm("bad=%ZZ%4").front().second, "%ZZ%4") << "broken escapes stay as they are";
}

}  // namespace
}  // namespace engine

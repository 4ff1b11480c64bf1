#include <gtest/gtest.h>

#include "engine/net/HttpText.h"

namespace {

TEST(HttpText, EscapingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(engine::EscapeFormValue("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(engine::EscapeFormValue("a b+c/d:e"), "a%20b%2Bc%2Fd%3Ae");
    EXPECT_EQ(engine::EscapeFormValue(std::string("\0\xff", 2)), "%00%FF");
    EXPECT_EQ(engine::EncodeForm({}), "");
    EXPECT_EQ(engine::EncodeForm({{"", ""}, {"a", ""}}), "=&a=");
}

struct EndpointCase {
    const char* url;
    const char* endpoint;
};

class Endpoint : public ::testing::TestWithParam<EndpointCase> {};

TEST_P(Endpoint, DropsCredentialsQueryAndFragment) {
    EXPECT_EQ(engine::EndpointOf(GetParam().url), GetParam().endpoint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Endpoint,
    ::testing::Values(EndpointCase{"https://api.example.test/v1/scores", "https://api.example.test/v1/scores"},
                      EndpointCase{"https://api.example.test/v1?key=abc&x=1", "https://api.example.test/v1"},
                      EndpointCase{"http://u:p@host.test:8080/a#frag", "http://host.test:8080/a"},
                      EndpointCase{"http://host.test?key=abc", "http://host.test"},
                      EndpointCase{"http://a@b@host.test/x?y", "http://host.test/x"},
                      EndpointCase{"https://host.test/p@th", "https://host.test/p@th"}));

}  // namespace

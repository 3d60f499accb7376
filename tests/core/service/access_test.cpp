// API keys and the rate limiter's table.
#include <gtest/gtest.h>

#include "core/service/access.h"

namespace zelmor::service {
namespace {

using namespace std::chrono_literals;

TEST(ApiKeys, ReadsKeysAndAdmins) {
    ApiKeys keys = ApiKeys::Parse("# comment\n\n  k1  \nk2 admin\r\nk1 admin\n");
    EXPECT_TRUE(keys.Required());
    EXPECT_EQ(keys.Count(), 2u);
    EXPECT_TRUE(keys.Valid("k1"));
    EXPECT_TRUE(keys.Admin("k1"));  // named twice, once as admin
    EXPECT_TRUE(keys.Admin("k2"));
    EXPECT_FALSE(keys.Valid("k3"));
    EXPECT_FALSE(keys.Valid(""));
    EXPECT_FALSE(ApiKeys::Parse("# none\n").Required());
    EXPECT_THROW(ApiKeys::Parse("k1\nk2 root\n"), std::runtime_error);
}

TEST(RateLimiter, ForgetsFinishedWindowsWhenTheTableIsFull) {
    RateLimiter limiter(1, 3);
    const auto t0 = RateLimiter::Clock::now();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(limiter.Allow("c" + std::to_string(i), t0));
    EXPECT_EQ(limiter.Clients(), 4u);
    EXPECT_FALSE(limiter.Allow("c0", t0 + 30s));
    // A minute later the old windows are gone before a new client is added.
    EXPECT_TRUE(limiter.Allow("new", t0 + 61s));
    EXPECT_EQ(limiter.Clients(), 1u);
    EXPECT_TRUE(RateLimiter(0).Allow("anyone", t0));
}

}  // namespace
}  // namespace zelmor::service

// API keys, the rate limiter's table and the connections' read deadlines.
#include <gtest/gtest.h>

#include <set>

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

TEST(ConnectionDeadlines, DropsSlowReadersNeverSlowServers) {
    ConnectionDeadlines d(10s, 20s);
    const auto t0 = ConnectionDeadlines::Clock::now();
    d.Seen("slow-headers", t0);
    d.Seen("slow-body", t0);
    d.HeadersRead("slow-body", t0 + 1s);
    d.Seen("busy", t0);
    d.HeadersRead("busy", t0 + 1s);
    d.BodyRead("busy");
    d.Seen("idle", t0);
    d.HeadersRead("idle", t0 + 1s);
    d.BodyRead("idle");
    d.Answered("idle", t0 + 5s);
    d.Seen("idle", t0 + 6s);  // seen again: its clock does not restart
    EXPECT_EQ(d.Overdue(t0 + 9s), std::vector<std::string>{});
    EXPECT_EQ(d.Overdue(t0 + 11s), std::vector<std::string>{"slow-headers"});
    EXPECT_EQ(d.Overdue(t0 + 16s), (std::vector<std::string>{"idle", "slow-headers"}));
    EXPECT_EQ(d.Overdue(t0 + 22s), (std::vector<std::string>{"idle", "slow-body", "slow-headers"}));
    d.KeepOnly(std::set<std::string>{"busy"});
    EXPECT_EQ(d.Size(), 1u);
    EXPECT_EQ(d.Overdue(t0 + 1h), std::vector<std::string>{});
}

}  // namespace
}  // namespace zelmor::service

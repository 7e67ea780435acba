#include <gtest/gtest.h>

#include <string>

#include "app/core/coins/CoinTable.h"
#include "app/platform/MakerServer.h"
#include "tests/support/ScopedEnv.h"

namespace trelio {
namespace {

// The banners' service is a page of the maker's server, so it moves with the
// server's address (the demo server answers it) and keeps the maker's
// referral id as "r".
TEST(MicropaymentServiceTest, IsAPageOfTheMakersServerWithTheReferralId) {
  test::ScopedEnv env;
  const struct {
    const char* server;  // KORVANE_TRELIO_SERVER, nullptr for none
    std::string url;
  } cases[] = {
      {nullptr, std::string("http://") + kMakerServerHost + "/micropayments.php?r=korvane-trelio"},
      {"127.0.0.1:8717", "http://127.0.0.1:8717/micropayments.php?r=korvane-trelio"},
      {"http://example.org/", "http://example.org/micropayments.php?r=korvane-trelio"},
  };
  for (const auto& c : cases) {
    env.Set(kMakerServerVariable, c.server);
    EXPECT_EQ(MicropaymentServiceUrl(), c.url) << (c.server ? c.server : "no variable");
  }
}

}  // namespace
}  // namespace trelio

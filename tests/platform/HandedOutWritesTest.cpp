// Writes handed to a writer thread: which failure makes a write due again, and
// what of a run of answers is news to the user.
#include "app/platform/HandedOutWrites.h"

#include <gtest/gtest.h>

#include <vector>

namespace trelio {
namespace {

using News = HandedOutWrites::News;

TEST(HandedOutWrites, OnlyTheNewestWritesFailureMakesItDue) {
  HandedOutWrites writes;
  writes.HandOut();
  const uint64_t older = writes.Newest();
  writes.HandOut();
  writes.Answered(older, false);
  EXPECT_FALSE(writes.Due());
  writes.Answered(writes.Newest(), false);
  EXPECT_TRUE(writes.Due());
  writes.HandOut();  // the retry
  EXPECT_FALSE(writes.Due());
}

// Failures are told once a run, and the first success after them ends it.
TEST(HandedOutWrites, ARunOfFailuresIsNewsOnceAndSoIsItsEnd) {
  struct Answer {
    bool succeeded;
    News news;
  };
  const std::vector<Answer> answers = {
      {true, News::None},      {false, News::Failed}, {false, News::None},   {false, News::None},
      {true, News::Recovered}, {true, News::None},    {false, News::Failed},
  };
  HandedOutWrites writes;
  for (size_t i = 0; i < answers.size(); ++i) {
    writes.HandOut();
    EXPECT_EQ(writes.Answered(writes.Newest(), answers[i].succeeded), answers[i].news) << i;
  }
}

}  // namespace
}  // namespace trelio

#include "app/threads/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/window/EventLoopWait.h"

namespace trelio {
namespace {

class BackgroundWriterTest : public ::testing::Test {
 protected:
  std::unique_ptr<SyncGate> gate = std::make_unique<SyncGate>();
};

// Writes handed over while one is under way: only the newest is written, and
// the window thread hears how each write that was done went.
TEST_F(BackgroundWriterTest, TheNewestWriteIsKeptAndEachDoneOneIsAnsweredOnTheWindowThread) {
  QThread* const windowThread = QThread::currentThread();
  std::promise<void> go;
  std::shared_future<void> going = go.get_future().share();
  std::atomic<bool> started{false};
  std::vector<std::string> written;  // by the writer, read once it has answered
  std::vector<std::string> answers;
  bool answeredElsewhere = false;
  const auto write = [&](const std::string& name, std::string error) {
    return [&, name, error] {
      written.push_back(name);
      if (name == "first") {
        started = true;
        going.wait();
      }
      return Outcome{error, std::nullopt};
    };
  };
  const auto answer = [&](const std::string& name) {
    return [&, name](const Outcome& outcome) {
      answeredElsewhere |= QThread::currentThread() != windowThread;
      answers.push_back(name + ": " + (outcome.ok() ? "ok" : outcome.error));
    };
  };
  BackgroundWriter writer;
  writer.Post(write("first", "No space left on device"), answer("first"));
  while (!started) QThread::yieldCurrentThread();
  writer.Post(write("second", ""), answer("second"));
  writer.Post(write("third", ""), answer("third"));
  go.set_value();
  ASSERT_TRUE(test::WaitUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers, (std::vector<std::string>{"first: No space left on device", "third: ok"}));
  EXPECT_EQ(written, (std::vector<std::string>{"first", "third"}));
  EXPECT_FALSE(answeredElsewhere);
}

// The window stops the writer without an event loop running, while the writer
// waits to hand an answer over: the stop returns, and nothing is answered.
TEST_F(BackgroundWriterTest, AStopWhileAnAnswerWaitsReturnsAndAnswersNothing) {
  bool answered = false;
  BackgroundWriter writer;
  writer.Post([] { return Outcome{}; }, [&](const Outcome&) { answered = true; });
  while (SyncGate::PendingCalls() == 0) QThread::yieldCurrentThread();
  writer.Stop();
  EXPECT_TRUE(writer.Finished());
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace trelio

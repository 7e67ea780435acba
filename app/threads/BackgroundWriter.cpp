#include "app/threads/BackgroundWriter.h"

#include <exception>
#include <utility>

namespace trelio {

BackgroundWriter::BackgroundWriter() { Start(); }

BackgroundWriter::~BackgroundWriter() { Stop(); }

void BackgroundWriter::Post(Write write, Answer answer) {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    if (stop_) return;
    pending_ = {std::move(write), std::move(answer)};
  }
  wake_.notify_one();
}

void BackgroundWriter::Stop() {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    stop_ = true;
    pending_ = {};
  }
  Terminate();
  wake_.notify_one();
  // On the window thread this runs an answer the writer waits to hand over,
  // which then finds the stop and does nothing.
  WaitFor();
}

void BackgroundWriter::Execute() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> hold(lock_);
      wake_.wait(hold, [this] { return stop_ || pending_.write; });
      if (stop_) return;
      job = std::exchange(pending_, {});
    }
    Outcome written;
    try {
      written = job.write();
    } catch (const std::exception& e) {
      // The thread goes on with the next write.
      written.error = e.what();
    }
    if (!job.answer) continue;
    try {
      Synchronize([&] {
        bool stopped = false;
        {
          const std::lock_guard<std::mutex> hold(lock_);
          stopped = stop_;
        }
        if (!stopped) job.answer(written);
      });
    } catch (...) {
      // An answer that failed is the window's; the writes go on.
    }
  }
}

}  // namespace trelio

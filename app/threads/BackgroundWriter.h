// Writes files on a thread of its own, so that the window thread never waits
// for the disk: it hands a write over and goes on. Of writes handed over
// faster than they are done only the newest is kept. How each write went is
// handed back to the window thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

#include "app/platform/Outcome.h"
#include "app/threads/WorkerThread.h"

namespace trelio {

class BackgroundWriter final : public WorkerThread {
 public:
  // A write; it owns the bytes it writes.
  using Write = std::function<Outcome()>;
  // Runs on the window thread (through Synchronize) with the outcome of its
  // write, once it is done; never for a write that a newer one took the place
  // of, nor once Stop has been called.
  using Answer = std::function<void(const Outcome&)>;

  // Starts the thread.
  BackgroundWriter();
  // Stop().
  ~BackgroundWriter() override;

  void Post(Write write, Answer answer = {});
  // Waits for a write under way and drops those not yet begun: once it has
  // returned nothing more is written nor answered, so the file may be written
  // or removed by the caller safely.
  void Stop();

 protected:
  void Execute() override;

 private:
  struct Job {
    Write write;
    Answer answer;
  };

  std::mutex lock_;
  std::condition_variable wake_;
  Job pending_;
  bool stop_ = false;
};

}  // namespace trelio

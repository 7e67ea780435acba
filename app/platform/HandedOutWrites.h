// The writes of one file that the window thread hands, newest last, to a
// writer on a thread of its own, by number. A write counts as done only once
// it succeeded: while the newest one has failed, the same is due again. A run
// of failures is news to the user once, and so is its end.
#pragma once

#include <cstdint>

namespace trelio {

class HandedOutWrites {
 public:
  // A write is handed out (or the file was written another way): the answers
  // of earlier writes no longer make one due.
  void HandOut() {
    ++newest_;
    due_ = false;
  }
  uint64_t Newest() const { return newest_; }
  // The newest write failed: the next check hands the file out again.
  bool Due() const { return due_; }

  // What the user is told of how a write went.
  enum class News { None, Failed, Recovered };
  News Answered(uint64_t write, bool succeeded) {
    if (!succeeded && write == newest_) due_ = true;
    if (succeeded == !failureTold_) return News::None;
    failureTold_ = !succeeded;
    return succeeded ? News::Recovered : News::Failed;
  }

 private:
  uint64_t newest_ = 0;
  bool due_ = false;
  bool failureTold_ = false;
};

}  // namespace trelio

// settings.ini kept on disk while the program runs: a tick hands the settings
// to a writer when they would change the file, and a write counts as done only
// once it succeeded, so that a failed one is handed out again at the next.
#pragma once

#include <cstdint>
#include <string>

#include "app/core/settings/AppSettings.h"
#include "app/platform/HandedOutWrites.h"

namespace trelio {

class SettingsOnDisk {
 public:
  // The file's bytes as read at start.
  explicit SettingsOnDisk(std::string fileBytes = {}) : bytes_(std::move(fileBytes)) {}

  // True when written, settings would change the file from what it holds (or
  // will hold once the write handed out last is done), or when that write
  // failed: they are then handed out, as write number HandedOut().
  bool Changed(const AppSettings& settings);
  uint64_t HandedOut() const { return writes_.Newest(); }
  // How write number `write` went. After a failure, unless a newer one was
  // handed out since, which writes the whole settings again, the next check
  // hands them out once more.
  HandedOutWrites::News Answered(uint64_t write, bool succeeded) {
    return writes_.Answered(write, succeeded);
  }

 private:
  std::string bytes_;
  HandedOutWrites writes_;
};

}  // namespace trelio

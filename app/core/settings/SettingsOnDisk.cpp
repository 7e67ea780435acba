#include "app/core/settings/SettingsOnDisk.h"

#include <utility>

namespace trelio {

bool SettingsOnDisk::Changed(const AppSettings& settings) {
  std::string bytes = SettingsFileBytes(bytes_, settings);
  if (bytes == bytes_ && !retry_) return false;
  bytes_ = std::move(bytes);
  retry_ = false;
  ++handedOut_;
  return true;
}

void SettingsOnDisk::WriteFailed(uint64_t write) {
  if (write == handedOut_) retry_ = true;
}

}  // namespace trelio

/*
 * Compares freshly composed settings bytes with those last handed out to decide whether a write is
 * needed.
 */
#include "app/core/settings/SettingsOnDisk.h"

#include <utility>

namespace trelio {

bool SettingsOnDisk::Changed(const AppSettings& settings) {
  std::string bytes = SettingsFileBytes(bytes_, settings);
  if (bytes == bytes_ && !writes_.Due()) return false;
  bytes_ = std::move(bytes);
  writes_.HandOut();
  return true;
}

}  // namespace trelio

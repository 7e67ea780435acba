/*
 * Keeps registry-style integer values in an INI file under the user's config folder. Each value
 * goes into the section named by its key path: the folder is made first, then the existing file is
 * loaded, changed and flushed back in one call.
 */
#include "app/platform/RegistryStore.h"

#include <filesystem>
#include <system_error>

#include "app/platform/IniFile.h"

namespace trelio {

std::string RegistryStorePath(std::string_view configFolder) {
  return std::string(configFolder) + "/korvane-trelio/registry.ini";
}

Outcome WriteRegistryInteger(std::string_view configFolder, std::string_view keyPath,
                             std::string_view valueName, int32_t value) {
  if (configFolder.empty())
    return {"Cannot write the registry value: the user's config folder is not known", std::nullopt};
  const std::string path = RegistryStorePath(configFolder);
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  // create_directories succeeds when the folder already exists. A failure is reported as a
  // CreateFolder step that names the folder, with the system's error number.
  std::filesystem::create_directories(folder, ec);
  if (ec) return {{}, FileFailure{FileStep::CreateFolder, folder.string(), ec.value()}};
  // A file that exists but cannot be read loads as empty, and Flush then refuses to replace it
  // rather than lose its other values.
  IniFile store = IniFile::Load(path);
  store.WriteInteger(keyPath, valueName, value);
  return store.Flush();
}

}  // namespace trelio

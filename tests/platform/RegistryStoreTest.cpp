/*
 * Tests that WriteRegistryInteger keeps registry-style integers in an INI file under the config
 * folder. Each key path gets its own section, with "name=value" lines under it. Paths and names
 * match without regard to case, so a later write replaces the value but keeps the spelling written
 * first. Failures come back through Outcome: an error text, or the file step and path that failed.
 */
#include "app/platform/RegistryStore.h"

#include <gtest/gtest.h>

#include "app/platform/IniFile.h"
#include "tests/support/ScratchFolder.h"

namespace trelio {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

constexpr const char* kEmulationKey =
    "Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION";

TEST(RegistryStoreTest, WritesOneSectionPerKeyPathInTheConfigFolder) {
  ScratchFolder dir;
  const std::string config = dir / "config";  // does not exist yet
  // The path is derived from the config folder alone, even before that folder exists.
  EXPECT_EQ(RegistryStorePath(config), config + "/korvane-trelio/registry.ini");

  ASSERT_TRUE(WriteRegistryInteger(config, kEmulationKey, "korvane-trelio", 11001).ok());
  ASSERT_TRUE(WriteRegistryInteger(config, "software\\other", "x", -1).ok());
  // Key paths and value names match without regard to case, as in the registry.
  ASSERT_TRUE(WriteRegistryInteger(config,
                                   "SOFTWARE\\MICROSOFT\\Internet Explorer\\Main\\"
                                   "FeatureControl\\FEATURE_BROWSER_EMULATION",
                                   "KORVANE-TRELIO", 12001)
                  .ok());
  // 12001 has replaced 11001 under the original section and name spellings, sections follow the
  // order they were first written, and every line ends in "\n".
  EXPECT_EQ(
      ReadBytes(RegistryStorePath(config)),
      std::string("[") + kEmulationKey + "]\nkorvane-trelio=12001\n[software\\other]\nx=-1\n");
}

TEST(RegistryStoreTest, FailuresAreReportedAndStoredValuesStay) {
  ScratchFolder dir;
  // An empty config folder is reported as an error text.
  EXPECT_FALSE(WriteRegistryInteger("", kEmulationKey, "korvane-trelio", 1).error.empty());

  ASSERT_TRUE(WriteRegistryInteger(dir.path(), kEmulationKey, "app", 1).ok());
  const std::string stored = ReadBytes(RegistryStorePath(dir.path()));
  // A name holding '=' cannot be stored in INI, and the test checks below that the file stays
  // byte-identical.
  EXPECT_EQ(WriteRegistryInteger(dir.path(), kEmulationKey, "a=b", 2).error,
            "INI key name cannot be stored: \"a=b\"");
  EXPECT_EQ(ReadBytes(RegistryStorePath(dir.path())), stored);

  WriteBytes(dir / "file", "not a folder");
  // A regular file stands where the folder must be made, so the failure names the CreateFolder
  // step and the folder path it tried.
  const Outcome blocked = WriteRegistryInteger(dir / "file", kEmulationKey, "app", 1);
  ASSERT_TRUE(blocked.file);
  EXPECT_EQ(blocked.file->step, FileStep::CreateFolder);
  EXPECT_EQ(blocked.file->path, dir / "file/korvane-trelio");
}

}  // namespace
}  // namespace trelio

// The size bounds of the index files: what the program writes, it reads again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/core/index/FileBytes.h"
#include "app/core/index/InOutError.h"
#include "app/core/index/IndexCommands.h"
#include "app/core/index/IndexFile.h"
#include "app/core/index/IndexRecovery.h"
#include "app/core/text/ErrorText.h"
#include "tests/support/IndexFolderTest.h"

namespace trelio {
namespace {

using test::kHeaderLine;
using test::ReadBytes;
using test::WriteBytes;

// An index file as large as a download may be, of long lines (few rows, so
// it loads fast), each made by `line` from its number.
std::string FileOfDownloadSize(const std::function<std::string(int)>& line) {
  std::string bytes = kHeaderLine;
  for (int r = 1;; ++r) {
    const std::string next = line(r);
    if (int64_t(bytes.size() + next.size()) > kMaxIndexDownloadBytes) return bytes;
    bytes += next;
  }
}

std::string Name(int r) { return "Faucet " + std::to_string(r) + " " + std::string(4000, 'n'); }

class IndexFileBoundsTest : public test::IndexFolderTest {
 protected:
  // Loads `path` in place of the index: the rows saved come back.
  void ExpectReadAgain(const std::string& path, int rows) {
    SCOPED_TRACE(path);
    index.Clear();
    ASSERT_NO_THROW(LoadIndex(state, path));
    EXPECT_EQ(index.RowCount(), rows);
    EXPECT_EQ(index.Row(rows - 1)[fName], Name(rows - 1));
  }
};

// A load fills in each row's Position and Payouts count and the payouts of an
// old row: the index saved at exit is larger than the file it came from, and
// the next start reads it, and the recovery file that holds it.
TEST_F(IndexFileBoundsTest, AnIndexThatALoadLengthenedIsReadAgain) {
  const IndexFilePaths& f = state.files;
  WriteBytes(f.csv, FileOfDownloadSize([](int r) {
               return "bitcoin;" + Name(r) + ";http://f" + std::to_string(r) +
                      ".example/?r=1;5;;;;;;;;0.5\r\n";
             }));
  LoadIndex(state, f.csv);
  const int rows = index.RowCount();
  SaveIndex(state, f.csv, true);
  const std::string saved = ReadBytes(f.csv);
  ASSERT_GT(int64_t(saved.size()), kMaxIndexDownloadBytes);
  ExpectReadAgain(f.csv, rows);
  ASSERT_TRUE(WriteRecoveryFile(f, saved).ok());
  ExpectReadAgain(f.recovery, rows);
}

// A merge writes the 19 fields of each 5-field line of a download: the index
// saved is larger than the download, and is read again, as is its backup.
TEST_F(IndexFileBoundsTest, ADownloadMergedIsReadAgain) {
  const IndexFilePaths& f = state.files;
  WriteBytes(f.tmp2, FileOfDownloadSize([](int r) {
               return "dash;" + Name(r) + ";http://d" + std::to_string(r) + ".example/;60;1\r\n";
             }));
  UpdatingOptions options;
  TemplateLists server, user;
  ASSERT_EQ(UpdateIndexFromDownload(state, f.tmp2, options, server, user, {}), IndexUpdate::Merged);
  const int rows = index.RowCount();
  const std::string saved = ReadBytes(f.csv);
  ASSERT_GT(int64_t(saved.size()), kMaxIndexDownloadBytes);
  ExpectReadAgain(f.csv, rows);
  // The next save keeps it as index.bak.
  SaveIndex(state, f.csv, true);
  EXPECT_TRUE(ReadBytes(f.bak) == saved);
}

// No bound on reading holds all that a load can grow, so the program does not
// write an index file that its next start would refuse, and says so.
TEST_F(IndexFileBoundsTest, AFileItsNextReadWouldRefuseIsNotWritten) {
  const IndexFilePaths& f = state.files;
  const std::string megabyte(size_t(1) << 20, 'n');
  for (int64_t held = 0; held < kMaxIndexFileBytes; held += int64_t(megabyte.size()))
    Add({"bitcoin", megabyte, "http://f" + std::to_string(held) + ".example/"});
  WriteBytes(f.csv, "before\r\n");
  WriteBytes(f.bak, "backup\r\n");
  const auto refusal = [](const std::string& path) {
    return "Cannot write \"" + path + "\": it is larger than 256 MiB; the file was left as it is";
  };

  try {
    SaveIndex(state, f.csv, true);
    ADD_FAILURE() << "saved";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.what(), refusal(f.csv));
  }
  // Compared whole, never shown: the index would be.
  EXPECT_TRUE(ReadBytes(f.csv) == "before\r\n");
  EXPECT_TRUE(ReadBytes(f.bak) == "backup\r\n");
  EXPECT_FALSE(std::filesystem::exists(f.bak2));

  EXPECT_EQ(ErrorText(WriteRecoveryFile(f, IndexFileText(index, '.'))), refusal(f.recovery));
  EXPECT_FALSE(std::filesystem::exists(f.recovery));

  // The bound a read keeps, on a file that takes no room.
  index.Clear();
  std::filesystem::resize_file(f.csv, uint64_t(kMaxIndexFileBytes) + 1);
  try {
    LoadIndex(state, f.csv);
    ADD_FAILURE() << "loaded";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.what(), "Cannot read \"" + f.csv + "\": it is larger than 256 MiB");
  }
}

}  // namespace
}  // namespace trelio

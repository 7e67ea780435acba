// Reads of files from outside: only regular files, within a bound, and never
// waiting on a pipe or a device.
#include "app/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "app/platform/AtomicFile.h"
#include "tests/support/NotAFile.h"
#include "tests/support/ScratchFolder.h"

namespace trelio {
namespace {

using test::LinkToEndlessDevice;
using test::PipeWithoutWriter;
using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

// A missing name and a path below a regular file both count as missing, with ok() still true. A
// folder is a failure carrying EISDIR and is not treated as missing.
TEST(FileSystemTest, ReadTellsMissingFromUnreadable) {
  ScratchFolder dir;
  WriteBytes(dir / "f", std::string("a\0b", 3));
  const FileRead read = ReadFileBytes(dir / "f", 100);
  EXPECT_TRUE(read.ok() && !read.missing);
  EXPECT_EQ(read.bytes, std::string("a\0b", 3));
  for (const std::string& missing : {dir / "none", dir / "f/below"}) {
    const FileRead none = ReadFileBytes(missing, 100);
    EXPECT_TRUE(none.ok() && none.missing) << missing;
  }
  const FileRead folder = ReadFileBytes(dir.path(), 100);
  ASSERT_TRUE(folder.file);
  EXPECT_EQ(folder.file->err, EISDIR);
  EXPECT_FALSE(folder.missing);
}

// Read into a buffer sized from the file: every size reads whole, at and
// around the sizes where the buffer would have to grow.
TEST(FileSystemTest, ReadTakesEveryByteWhateverTheSize) {
  ScratchFolder dir;
  // Sizes 0, 1, 65535, 65536 and 200001 bracket the points where a read buffer would grow.
  for (const size_t size : {size_t(0), size_t(1), size_t(65535), size_t(65536), size_t(200001)}) {
    std::string bytes(size, '\0');
    // i * 7 % 251 fills the file with a byte pattern whose period of 251 does not line up with
    // those sizes, so a misplaced chunk would show.
    for (size_t i = 0; i < size; ++i) bytes[i] = char(i * 7 % 251);
    WriteBytes(dir / "f", bytes);
    const FileRead read = ReadFileBytes(dir / "f", 1 << 20);
    ASSERT_TRUE(read.ok()) << size;
    EXPECT_EQ(read.bytes, bytes) << size;
    // The limit is inclusive: a file of exactly the limit reads, and one byte over it is refused.
    const FileRead bounded = ReadFileBytes(dir / "f", size);
    EXPECT_TRUE(bounded.ok()) << size;
    if (size > 0) {
      EXPECT_FALSE(ReadFileBytes(dir / "f", size - 1).ok()) << size;
    }
  }
}

TEST(FileSystemTest, OnlyRegularFilesWithinTheBoundAreRead) {
  ScratchFolder dir;
  WriteBytes(dir / "five", "12345");
  ASSERT_TRUE(LinkToEndlessDevice(dir / "zero"));
  struct Case {
    const char* what;
    std::string path;
    uint64_t limit;
    FileRefusal refusal;  // kNone: read whole
  };
  const Case cases[] = {
      {"a file of the bound", dir / "five", 5, FileRefusal::None},
      {"a file past the bound", dir / "five", 4, FileRefusal::TooLarge},
      {"a link to /dev/zero", dir / "zero", 1 << 20, FileRefusal::NotRegular},
      {"a pipe nobody writes to", dir / "pipe", 1 << 20, FileRefusal::NotRegular},
  };
  for (const Case& c : cases) {
    std::unique_ptr<PipeWithoutWriter> pipe;
    // The pipe exists only for its own case and is reset straight after the read.
    if (c.path == dir / "pipe") {
      pipe = std::make_unique<PipeWithoutWriter>(c.path);
      ASSERT_TRUE(pipe->Made());
    }
    const FileRead read = ReadFileBytes(c.path, c.limit);
    pipe.reset();
    if (c.refusal == FileRefusal::None) {
      EXPECT_TRUE(read.ok()) << c.what;
      EXPECT_EQ(read.bytes, "12345") << c.what;
      continue;
    }
    ASSERT_TRUE(read.file) << c.what;
    EXPECT_EQ(read.file->step, FileStep::Read) << c.what;
    EXPECT_EQ(read.file->path, c.path) << c.what;
    EXPECT_EQ(read.file->refusal, c.refusal) << c.what;
    // A refused read carries the Read step, the path and the refusal, and leaves bytes empty.
    EXPECT_EQ(read.bytes, "") << c.what;
  }
}

TEST(FileSystemTest, ScanningAPipeOrADeviceDoesNotWait) {
  ScratchFolder dir;
  ASSERT_TRUE(LinkToEndlessDevice(dir / "zero"));
  int fed = 0;
  // feed counts its calls and asks to stop after 1000. fed staying 0 shows that neither the device
  // nor the pipe was read at all.
  const auto feed = [&](std::string_view) { return ++fed < 1000; };
  EXPECT_EQ(ScanFileBytes(dir / "zero", feed).file->refusal, FileRefusal::NotRegular);
  PipeWithoutWriter pipe(dir / "pipe");
  ASSERT_TRUE(pipe.Made());
  const Outcome scanned = ScanFileBytes(pipe.path(), feed);
  ASSERT_TRUE(scanned.file);
  EXPECT_EQ(scanned.file->refusal, FileRefusal::NotRegular);
  EXPECT_EQ(fed, 0);
}

// Renaming over a pipe or a device would put a file where the system keeps
// them; the file is refused and what lies there stays.
TEST(FileSystemTest, WritesReplaceOnlyRegularFiles) {
  ScratchFolder dir;
  ASSERT_TRUE(LinkToEndlessDevice(dir / "zero"));
  PipeWithoutWriter pipe(dir / "pipe");
  ASSERT_TRUE(pipe.Made());
  // Both writes must fail at the Write step as NotRegular.
  for (const std::string& path : {dir / "zero", pipe.path()}) {
    const Outcome written = WriteFileAtomic(path, "index");
    ASSERT_TRUE(written.file) << path;
    EXPECT_EQ(written.file->step, FileStep::Write) << path;
    EXPECT_EQ(written.file->refusal, FileRefusal::NotRegular) << path;
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "zero"));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe.path()));
  // Two entries mean the link and the pipe are still there and no temporary file was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(FileSystemTest, KindsOfPaths) {
  ScratchFolder dir;
  WriteBytes(dir / "f", "x");
  ASSERT_TRUE(LinkToEndlessDevice(dir / "zero"));
  std::filesystem::create_symlink(dir / "none", dir / "dangling");
  EXPECT_EQ(KindAt(dir / "f"), PathKind::RegularFile);
  EXPECT_EQ(KindAt(dir.path()), PathKind::Folder);
  EXPECT_EQ(KindAt(dir / "zero"), PathKind::Other);
  EXPECT_EQ(KindAt(dir / "none"), PathKind::Nothing);
  // IsExistingFile follows the link, so a link to a device counts while a folder and a dangling
  // link do not. AnythingAt sees the dangling link itself.
  EXPECT_TRUE(IsExistingFile(dir / "zero"));
  EXPECT_FALSE(IsExistingFile(dir.path()));
  EXPECT_FALSE(IsExistingFile(dir / "dangling"));
  EXPECT_TRUE(AnythingAt(dir / "dangling"));
  EXPECT_FALSE(AnythingAt(dir / "none"));
  // ModifiedTime and RegularFileSize answer only for regular files.
  EXPECT_TRUE(ModifiedTime(dir / "f"));
  EXPECT_FALSE(ModifiedTime(dir / "zero"));
  EXPECT_EQ(RegularFileSize(dir / "f"), 1u);
  EXPECT_FALSE(RegularFileSize(dir / "zero"));
  EXPECT_FALSE(RegularFileSize(dir.path()));
  // FolderError gives ENOTDIR for a file and 0 for a folder.
  EXPECT_EQ(FolderError(dir / "f"), ENOTDIR);
  EXPECT_EQ(FolderError(dir.path()), 0);
}

}  // namespace
}  // namespace trelio

// Whole-file reads and writes of the index files, which never leave a
// half-written file behind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/platform/Outcome.h"

namespace trelio {

// The most of the server's index a download holds: far more than any index
// holds. msgIndexTooLarge names it.
inline constexpr int64_t kMaxIndexDownloadBytes = int64_t(64) << 20;

// The most an index file may be, read or written: index.csv, its backups,
// the recovery file, the exports and a file to merge. A load lengthens rows
// (Position, Payouts count, the payouts it fills in, the missing fields of a
// short line) and a merge adds rows, so this leaves room for a full download
// merged into an index as large. No bound holds all that a load can grow (a
// line of one byte is saved as some 30), so a save past it is refused: what
// the program writes, its next start reads. A larger file is refused unread.
inline constexpr int64_t kMaxIndexFileBytes = 4 * kMaxIndexDownloadBytes;

// The bytes of a file of at most kMaxIndexFileBytes; EInOutError when it cannot
// be opened or read, or is not a regular file. The heap is grown first by
// what a load of the file will need (MakeHeapRoom).
std::string ReadWholeFile(const std::string& path);

// A failed write of `path` when `bytes` would make an index file past
// kMaxIndexFileBytes, which a read would refuse: nothing is then written.
Outcome CheckIndexFileSize(const std::string& path, std::string_view bytes);

// Replaces the index file `path` with `bytes` as WriteFileAtomic does, once
// CheckIndexFileSize lets it.
Outcome WriteIndexFileAtomic(const std::string& path, std::string_view bytes);

// Replaces the file with `bytes`: written to a new file in the same folder,
// flushed to disk and renamed over the target, so that at every moment the
// target holds either its old or its new content. An existing target keeps
// its permissions. EInOutError when it cannot be written or is past
// kMaxIndexFileBytes.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// Copies `from` over `to` the same way; false when either step fails.
bool CopyFileReplacing(const std::string& from, const std::string& to) noexcept;

}  // namespace trelio

/*
 * Turns each recovery write into a BackgroundWriter job whose lambda owns a copy of the paths and
 * the moved-in bytes.
 */
#include "app/threads/RecoveryWriter.h"

#include <utility>

#include "app/core/index/IndexRecovery.h"

namespace trelio {

void RecoveryWriter::Post(const IndexFilePaths& files, std::string bytes,
                          BackgroundWriter::Answer answer) {
  writer_.Post([files, bytes = std::move(bytes)] { return WriteRecoveryFile(files, bytes); },
               std::move(answer));
}

}  // namespace trelio

// The packer's check of the message rows against the program's own messages.
#pragma once

#include <cstdint>
#include <span>

#include "localisation/pack/TranslationSource.h"

namespace trelio::lcfpack {

// Throws SourceError when a message of the program (these ids, with their
// built-in texts) lies among the libraries' ids, has no row or lacks a
// language, when its English text is not the built-in one, or when a row
// names no message of the program.
void CheckMessages(const TranslationSources& sources, std::span<const uint16_t> programIds);

}  // namespace trelio::lcfpack

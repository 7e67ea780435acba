#include "localisation/pack/MessageCheck.h"

#include <algorithm>
#include <string>

#include "app/core/text/Messages.h"

namespace trelio::lcfpack {

// Every message of the program is there, translated into every language, and
// its English text is the built-in one, so the two never drift apart. None
// takes an id of the libraries.
void CheckMessages(const TranslationSources& sources, std::span<const uint16_t> programIds) {
  const auto english = std::find(sources.lcids.begin(), sources.lcids.end(), 1033);
  for (uint16_t id : programIds) {
    for (const MessageIdRange& r : kLibraryMessageIds)
      if (r.first <= id && id <= r.last)
        throw SourceError("message " + std::to_string(id) + " of the program lies among the ids " +
                          std::to_string(r.first) + " to " + std::to_string(r.last) +
                          " of the libraries, whose translations would replace it");
    const auto it = sources.messages.find(id);
    if (it == sources.messages.end())
      throw SourceError("message " + std::to_string(id) + " has no row in the sources");
    const SourceRow& row = it->second;
    for (size_t i = 0; i < row.texts.size(); ++i)
      if (!row.texts[i])
        throw SourceError(row.where + ": message " + row.key + " has no text for language " +
                          std::to_string(sources.lcids[i]));
    if (english != sources.lcids.end() &&
        *row.texts[size_t(english - sources.lcids.begin())] != BuiltInMessage(id))
      throw SourceError(row.where + ": the English text of " + row.key +
                        " differs from the built-in one");
  }
  for (const auto& [id, row] : sources.messages)
    if (BuiltInMessage(id).empty())
      throw SourceError(row.where + ": the program has no message " + row.key);
}

}  // namespace trelio::lcfpack

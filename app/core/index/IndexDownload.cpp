/*
 * Decides whether a downloaded body is an index and turns refusals and failed transfers into
 * status-bar messages. CheckIndexBody classifies the body, IndexBodyRefusalMessage maps that class
 * to a message, and IndexTransferFailure maps an HTTP result to a program message or the library's
 * own text.
 */
#include "app/core/index/IndexDownload.h"

#include "app/core/index/FaucetItem.h"
#include "app/core/index/FileBytes.h"
#include "app/core/index/IndexLines.h"

namespace trelio {

static_assert(kMaxIndexDownloadBytes == int64_t(64) << 20, "the text of msgIndexTooLarge names it");

IndexBodyRefusal CheckIndexBody(std::string_view body) {
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  IndexLineReader lines(body);
  std::string_view first;
  if (lines.Next(first)) {
    FaucetItem header;
    SplitIndexLine(first, ';', header);
    bool named = true;
    // Each column from fCurrency through fInput must equal its header name; later columns are not
    // checked.
    for (int f = fCurrency; f <= fInput; ++f)
      named = named && header[FaucetField(f)] == kFaucetHeader[f];
    if (named) return IndexBodyRefusal::None;
  }
  const size_t text = body.find_first_not_of(" \t\r\n");
  // An empty or all-blank body has no '<' and so falls through to NotAnIndex.
  if (text != std::string_view::npos && body[text] == '<') return IndexBodyRefusal::WebPage;
  return IndexBodyRefusal::NotAnIndex;
}

std::optional<MessageId> IndexBodyRefusalMessage(IndexBodyRefusal refusal) {
  switch (refusal) {
    case IndexBodyRefusal::None:
      return std::nullopt;
    case IndexBodyRefusal::WebPage:
      return msgDownloadWebPage;
    case IndexBodyRefusal::NotAnIndex:
      return msgDownloadNotAnIndex;
  }
  return std::nullopt;
}

DownloadFailure IndexTransferFailure(const HttpResult& result) {
  switch (result.failure) {
    case HttpFailure::None:
      return {};
    case HttpFailure::BodyTooLarge:
      return {msgIndexTooLarge, {}};
    case HttpFailure::HeaderTooLarge:
      return {msgAnswerTooLarge, {}};
    default:
      // Any other failure has no message of the program's and carries the library's error text.
      return {std::nullopt, result.error};
  }
}

}  // namespace trelio

/*
 * Turns file failures and outcomes into one line of text in the active language, shaped `<step>
 * "<path>": <reason>`, with a note added when the file was left as it was.
 */
#include "app/core/text/ErrorText.h"

#include <system_error>

#include "app/core/text/Messages.h"

namespace trelio {
namespace {

MessageId StepMessageUtf8(FileStep step) {
  switch (step) {
    case FileStep::Read:
      return msgCannotRead;
    case FileStep::Write:
      return msgCannotWrite;
    case FileStep::CreateIn:
      return msgCannotCreateFileIn;
    case FileStep::CreateFolder:
      return msgCannotCreateFolder;
  }
  // Reached only for a value outside the enumeration.
  return msgCannotRead;
}

std::string Reason(const FileFailure& f) {
  switch (f.refusal) {
    case FileRefusal::None:
      return SystemErrorText(f.err);
    case FileRefusal::NotRegular:
      return MessageUtf8(msgNotARegularFile);
    case FileRefusal::TooLarge:
      // The limit is shown in whole MiB rounded down: 67108864 bytes shifted right by 20 gives 64.
      return MessageUtf8(msgLargerThan) + " " + std::to_string(f.limit >> 20) + " " +
             MessageUtf8(msgMiB);
  }
  return {};
}

}  // namespace

std::string ErrorText(std::string_view what, std::string_view path, std::string_view reason) {
  std::string text(what);
  text += " \"";
  text += path;
  text += "\": ";
  text += reason;
  return text;
}

std::string SystemErrorText(int err) { return std::generic_category().message(err); }

std::string ErrorText(const FileFailure& failure) {
  std::string text =
      ErrorText(MessageUtf8(StepMessageUtf8(failure.step)), failure.path, Reason(failure));
  if (failure.leftAsItWas) text += "; " + MessageUtf8(msgFileLeftAsItWas);
  return text;
}

std::string ErrorText(const Outcome& outcome) {
  // An already composed error text wins over the file failure; an outcome with neither gives an
  // empty string.
  if (!outcome.error.empty()) return outcome.error;
  return outcome.file ? ErrorText(*outcome.file) : std::string();
}

}  // namespace trelio

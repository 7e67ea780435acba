/*
 * Keeps at most one active TLcf behind a mutex-guarded shared pointer and routes message lookups
 * to it while it is active. Loading first releases the current language, then opens a module from
 * a file or from bytes, reads its header, enumerates its languages through the callback and
 * selects an LCID. Only a successful selection becomes active. TranslateResString reads the
 * module's numbered string tables at the selected slot, ReadClassTable reads a window class's
 * table for a column, and FindLanguage maps an LCID to its slot, column and code page.
 */
#include "localisation/LcUnit.h"

#include <mutex>
#include <utility>

#include "app/core/text/Messages.h"
#include "app/platform/CodePage.h"
#include "app/platform/LocaleInfo.h"

namespace trelio {
namespace {

// The built-in table is read through a buffer of this many UTF-16 units, its
// terminator included.
constexpr size_t kOriginalStringBuffer = 1024;

std::mutex& ActiveMutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<const TLcf>& Active() {
  static std::shared_ptr<const TLcf> active;
  return active;
}

// Makes a language the active one (or none). The previous language goes when
// its last holder, perhaps a lookup in flight, lets it go.
void SetActive(std::shared_ptr<const TLcf> language) {
  // Declared outside the lock so that the old language, if this was its last holder, is destroyed
  // only at the end of the function, after the lock is dropped.
  std::shared_ptr<const TLcf> previous;
  {
    std::lock_guard lock(ActiveMutex());
    previous = std::exchange(Active(), language);
  }
  if (language) {
    // The lambda holds its own reference, so the language outlives its replacement in Active()
    // until the lookup is replaced here.
    SetMessageLookup([language](uint16_t id) {
      return EncodedText{language->TranslateResString(id), language->CodePage};
    });
  } else {
    SetMessageLookup(nullptr);
  }
}

}  // namespace

int32_t TLcf::Open(const std::string& fileName, int32_t lcid, const LcEnumLanguageProc& callback) {
  module_ = PeModule::Open(fileName);
  if (!module_) return -1;
  return Select(lcid, callback);
}

int32_t TLcf::OpenBytes(std::vector<uint8_t> bytes, int32_t lcid,
                        const LcEnumLanguageProc& callback) {
  module_ = PeModule::FromBytes(std::move(bytes));
  if (!module_) return -1;
  return Select(lcid, callback);
}

int32_t TLcf::Select(int32_t lcid, const LcEnumLanguageProc& callback) {
  // The second form is only for a module without the first: a first one that
  // cannot be loaded leaves the module without a usable header.
  PeModule::RcDataLookup header = module_->LookUpRcData("LCHEADER");
  HeaderIsFirstForm = header.exists;
  if (!header.exists) header = module_->LookUpRcData("LCHEADE2");
  const std::optional<ResourceBytes> bytes = header.bytes;
  if (!bytes) return -1;
  header_ = ReadLcfHeader(*bytes, HeaderIsFirstForm);
  if (!header_) return -1;
  // Runs before the LCID is looked up, so the callback sees the languages even when the LCID is
  // missing; only languageCount columns are offered.
  if (callback)
    for (int32_t i = 0; i < header_->languageCount; ++i)
      if (callback(header_->Lcid(i), UserData) == 0) break;
  const std::optional<LcfLanguage> found = FindLanguage(lcid);
  // A missing LCID leaves Slot, Column, CodePage and SelectedLcid untouched.
  if (!found) return 0;
  Slot = found->slot;
  Column = found->column;
  CodePage = found->codePage;
  SelectedLcid = lcid;
  return 1;
}

std::optional<LcfLanguage> TLcf::FindLanguage(int32_t lcid) const {
  if (!header_) return std::nullopt;
  if (SelectedLcid == lcid) return LcfLanguage{Slot, Column, CodePage};
  for (int32_t i = 0; i < header_->languageCount; ++i) {
    if (header_->Lcid(i) != lcid) continue;
    // With the extra-slot flag set, column 2 maps to slot 3. The first form takes the code page
    // from the locale data, the second from the record.
    return LcfLanguage{header_->ExtraLeadingSlot() ? i + 1 : i, i,
                       header_->firstForm ? LcLocaleCodePage(lcid) : header_->StoredCodePage(i)};
  }
  return std::nullopt;
}

std::string TLcf::TranslateResString(uint16_t id) const {
  // The string table resource is named by the decimal id, e.g. 42 gives "42". A missing resource
  // or an unreadable slot falls back to the built-in text.
  if (module_)
    if (const std::optional<ResourceBytes> table = module_->FindRcData(std::to_string(id)))
      if (const std::optional<std::u16string> text = ReadLcfStringSlot(*table, Slot))
        return LcWideToCodePage(*text, CodePage);
  return LcWideToCodePage(LoadOriginalString(id), CodePage);
}

std::optional<LcfClassTable> TLcf::ReadClassTable(std::string_view className,
                                                  int32_t column) const {
  if (!module_) return std::nullopt;
  const std::optional<ResourceBytes> table = module_->FindRcData(className);
  if (!table) return std::nullopt;
  return ReadLcfClassTable(*table, column);
}

int32_t LcLocaleCodePage(int32_t lcid) { return LocaleDefaultAnsiCodePage(lcid); }

std::string LcWideToCodePage(std::u16string_view text, int32_t codePage) {
  // Empty text returns early without calling the converter.
  if (text.empty()) return {};
  return Utf16ToAnsi(text, codePage);
}

std::u16string LoadOriginalString(uint16_t id) {
  std::u16string text = BuiltInMessage(id);
  // Keeps the text to the buffer's size less its terminator.
  if (text.size() > kOriginalStringBuffer - 1) text.resize(kOriginalStringBuffer - 1);
  return text;
}

int32_t LcLoadLanguage(const std::string& fileName, int32_t lcid,
                       const LcEnumLanguageProc& callback, intptr_t userData) {
  // Released before opening, so a failed load leaves no language active.
  LcReleaseLanguage();
  auto language = std::make_shared<TLcf>(userData);
  const int32_t result = language->Open(fileName, lcid, callback);
  // On 0 or -1 the new language is dropped here and nothing replaces the released one.
  if (result == 1) SetActive(std::move(language));
  return result;
}

std::shared_ptr<const TLcf> LcActiveLanguage() {
  std::lock_guard lock(ActiveMutex());
  return Active();
}

void LcReleaseLanguage() { SetActive(nullptr); }

std::string LcModulePathFor(std::string_view programPath) {
  const size_t slash = programPath.rfind('/');
  const size_t dot = programPath.rfind('.');
  // Only "/" counts as a separator: "bin/app.exe" gives "bin/app.lcf", while in "my.dir/app" the
  // dot lies before the slash, giving "my.dir/app.lcf".
  const bool hasExtension =
      dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  return std::string(programPath.substr(0, hasExtension ? dot : programPath.size())) + ".lcf";
}

}  // namespace trelio

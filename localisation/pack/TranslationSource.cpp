/*
 * Reads tab-separated translation sources into one TranslationSources. ReadSourceFile loads a
 * file's bytes and passes them to ReadSourceText, which walks the lines: a "languages" row must
 * come first, and every later row belongs to a [messages] section or a window-class section. Each
 * text field goes through FieldText, which undoes backslash escapes and then converts UTF-8 to
 * UTF-16 with Utf8ToUtf16. Several files can fill the same sources, but their language rows must
 * be equal, and a message id or class key may appear only once among them. Every problem throws
 * SourceError naming the file and line.
 */
#include "localisation/pack/TranslationSource.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "app/platform/AsciiCase.h"
#include "app/platform/FileSystem.h"

namespace trelio::lcfpack {
namespace {

// Far more than any translation source; the module itself is held to 64 MiB.
constexpr uint64_t kMaxSourceBytes = 64 << 20;

// Always gives at least one field; "a\t\tb" gives "a", "", "b", and a trailing tab adds a final
// empty field. For the last field, substr with npos takes the rest of the line.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

std::optional<int32_t> ReadNumber(std::string_view s) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole string must be one int32 in decimal: "12x" fails because end stops short, and a
  // value out of range sets ec. The empty check catches "", which from_chars also rejects.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}

bool IsClassName(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  // Letters, digits and '_' only, and never a leading digit, so "2D" is refused and "_2D" is
  // accepted.
  return !(s[0] >= '0' && s[0] <= '9');
}

// The text of a field with its escapes undone; nullopt for an empty field.
std::optional<std::u16string> FieldText(std::string_view field, const std::string& where) {
  // An empty field is a missing text, which CheckMessages reports for messages; "" written as two
  // quote characters is how a text is made deliberately empty.
  if (field.empty()) return std::nullopt;
  if (field == "\"\"") return std::u16string();
  std::string plain;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      plain += field[i];
      continue;
    }
    if (++i == field.size()) throw SourceError(where + ": a backslash ends the text");
    switch (field[i]) {
      case 't':
        plain += '\t';
        break;
      case 'n':
        plain += '\n';
        break;
      case 'r':
        plain += '\r';
        break;
      case '\\':
        plain += '\\';
        break;
      default:
        throw SourceError(where + ": unknown escape \\" + std::string(1, field[i]));
    }
  }
  std::optional<std::u16string> text = Utf8ToUtf16(plain);
  if (!text) throw SourceError(where + ": the text is not UTF-8");
  return text;
}

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    const auto b = uint8_t(text[i]);
    int more = 0;
    char32_t c = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      more = 1, c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      more = 2, c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      more = 3, c = b & 0x07;
    } else {
      return std::nullopt;
    }
    // Every continuation byte must lie before the end; a two-byte lead that is the final byte
    // fails here.
    if (i + size_t(more) >= text.size()) return std::nullopt;
    for (int k = 1; k <= more; ++k) {
      const auto t = uint8_t(text[i + k]);
      if ((t & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
      c = (c << 6) | (t & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // kLeast rejects overlong forms (C0 80 decodes to 0, below 0x80), as well as values past
    // U+10FFFF and encoded surrogates.
    if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    if (c >= 0x10000) {
      // Characters above the BMP become surrogate pairs: for U+1F600, 0xF600 >> 10 = 0x3D gives
      // D83D, and 0xF600 & 0x3FF = 0x200 gives DE00.
      out += char16_t(0xD800 + ((c - 0x10000) >> 10));
      out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += char16_t(c);
    }
    i += size_t(more) + 1;
  }
  return out;
}

void ReadSourceText(std::string_view text, const std::string& fileName,
                    TranslationSources& sources) {
  std::optional<std::vector<int32_t>> lcids;
  std::string section;
  size_t lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = fileName + ":" + std::to_string(lineNumber);
    if (line.empty() || line[0] == '#') continue;

    const std::vector<std::string_view> fields = SplitTabs(line);
    if (!lcids) {
      if (fields[0] != "languages")
        throw SourceError(where + ": the \"languages\" row must come first");
      lcids.emplace();
      for (size_t i = 1; i < fields.size(); ++i) {
        const std::optional<int32_t> lcid = ReadNumber(fields[i]);
        if (!lcid) throw SourceError(where + ": \"" + std::string(fields[i]) + "\" is not an LCID");
        lcids->push_back(*lcid);
      }
      // The first file read fixes the languages; every later file's row must match them exactly,
      // order included.
      if (sources.lcids.empty()) sources.lcids = *lcids;
      if (*lcids != sources.lcids)
        throw SourceError(where + ": the languages differ from those of the other files");
      continue;
    }
    if (line.front() == '[') {
      if (line.back() != ']') throw SourceError(where + ": a section line ends with \"]\"");
      section = std::string(line.substr(1, line.size() - 2));
      if (section != "messages" && !IsClassName(section))
        throw SourceError(where + ": \"" + section + "\" is not a window class name");
      // Class sections are upper-cased, so [Form1] and [FORM1] fill the same table.
      if (section != "messages") section = AsciiUpper(section);
      continue;
    }
    if (section.empty()) throw SourceError(where + ": a row before the first section");
    // Fewer fields than languages are allowed; the missing texts become nullopt below.
    if (fields.size() > lcids->size() + 1)
      throw SourceError(where + ": more texts than languages (a tab inside a text is \\t)");

    SourceRow row{std::string(fields[0]), {}, where};
    for (size_t i = 0; i < lcids->size(); ++i)
      row.texts.push_back(i + 1 < fields.size() ? FieldText(fields[i + 1], where) : std::nullopt);

    if (section == "messages") {
      const std::optional<int32_t> id = ReadNumber(row.key);
      // Comparing against to_string rejects spellings such as "007", which parses as 7.
      if (!id || *id < 0 || *id > 65535 || row.key != std::to_string(*id))
        throw SourceError(where + ": \"" + row.key + "\" is not a message id");
      // emplace refuses a second row with the same id, even one from another file, and "it" then
      // points at the first row for the message.
      const auto [it, added] = sources.messages.emplace(uint16_t(*id), row);
      if (!added)
        throw SourceError(where + ": message " + row.key + " is also in " + it->second.where);
    } else {
      if (row.key.find('-') == std::string::npos)
        throw SourceError(where + ": the key \"" + row.key + "\" has no \"-\" (Component-Path)");
      // Class keys are checked by a linear scan of the section's rows, so duplicates are found
      // across files too.
      for (const SourceRow& other : sources.classes[section])
        if (other.key == row.key)
          throw SourceError(where + ": " + section + " " + row.key + " is also in " + other.where);
      sources.classes[section].push_back(std::move(row));
    }
  }
  // A file that is empty or holds only comments has no languages row and is refused.
  if (!lcids) throw SourceError(fileName + ": no \"languages\" row");
}

void ReadSourceFile(const std::string& path, TranslationSources& sources) {
  // A build tool's own words: the program's message texts are made from these files.
  const FileRead file = ReadFileBytes(path, kMaxSourceBytes);
  if (file.missing) throw SourceError(path + ": cannot be read: " + std::strerror(ENOENT));
  if (!file.ok()) {
    // The reason falls back to EIO when no file details are given; otherwise it is the errno text,
    // or the size or file-kind refusal.
    const std::string why = !file.file || file.file->refusal == FileRefusal::None
                                ? std::strerror(file.file ? file.file->err : EIO)
                            : file.file->refusal == FileRefusal::TooLarge ? "too large"
                                                                          : "not a regular file";
    throw SourceError(path + ": cannot be read: " + why);
  }
  ReadSourceText(file.bytes, path, sources);
}

}  // namespace trelio::lcfpack

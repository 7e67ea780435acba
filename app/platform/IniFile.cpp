/*
 * Keeps the whole INI text in memory and edits it in place, so that lines it does not touch stay
 * exactly as written. Index maps each section's lowercased name to the byte range of its body;
 * reads find a key by scanning that body line by line. Writes splice new text into the string and
 * shift the stored ranges to match. Flush writes the text atomically, but only when something
 * changed, the load succeeded and no name was refused.
 */
#include "app/platform/IniFile.h"

#include <algorithm>
#include <cstddef>

#include "app/platform/AsciiCase.h"
#include "app/platform/AtomicFile.h"
#include "app/platform/FileSystem.h"

namespace trelio {
namespace {

constexpr size_t npos = std::string::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  // Line ends are not blanks here, so they are left in place; LineAt handles them.
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string LowerName(std::string_view name) {
  std::string s(Trim(name));
  for (char& c : s) c = AsciiLower(c);
  return s;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

struct Line {
  size_t begin;
  size_t end;   // end of the content, before "\r\n", "\n" or "\r"
  size_t next;  // start of the following line
};

// Lines end at CR LF, LF or CR alone, as the Windows profile functions read
// them.
Line LineAt(const std::string& text, size_t pos) {
  // With no break after the last line, find_first_of gives npos and min clamps it to the size, so
  // end and next are equal. For example, "a=1\r\nb" at 0 gives end 3 and next 5.
  const size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
  size_t next = end;
  if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
  return {pos, end, next};
}

size_t SkipBlanks(const std::string& text, size_t pos, size_t end) {
  while (pos < end && IsBlank(text[pos])) ++pos;
  return pos;
}

// The name of a section header line, or false when the line is none.
bool HeaderName(const std::string& text, const Line& line, std::string_view& name) {
  // Blanks may come before '[' and anything after ']' is ignored, so "  [ Main ] x" names "Main";
  // a '[' without a ']' is no header.
  const size_t b = SkipBlanks(text, line.begin, line.end);
  if (b == line.end || text[b] != '[') return false;
  const std::string_view rest = std::string_view(text).substr(b + 1, line.end - b - 1);
  const size_t close = rest.find(']');
  if (close == npos) return false;
  name = Trim(rest.substr(0, close));
  return true;
}

// The value without surrounding blanks and one pair of enclosing quotes.
std::string_view Unquote(std::string_view raw) {
  std::string_view v = Trim(raw);
  // A lone quote or mismatched quotes stay: `"ab"` gives ab, `"ab'` stays `"ab'`.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Digits up to the end of text; false for none, another character or more
// than limit.
bool ReadDigits(std::string_view text, int base, uint64_t limit, uint64_t& magnitude) {
  if (text.empty()) return false;
  magnitude = 0;
  for (char c : text) {
    const int d = base == 16 ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (d < 0) return false;
    magnitude = magnitude * base + d;
    // The limit is checked after every digit, so magnitude never exceeds limit*16+15 and cannot
    // wrap.
    if (magnitude > limit) return false;
  }
  return true;
}

// Keeps the low 32 bits as two's complement, so 0xFFFFFFFF reads as -1.
int32_t FromBits(uint64_t magnitude) { return int32_t(uint32_t(magnitude)); }

// Why the file cannot hold the name; empty when it can.
std::string NameRefusal(std::string_view name, bool isSection) {
  const std::string_view n = Trim(name);
  bool ok = !n.empty() && n.find_first_of("\r\n") == npos;
  if (isSection)
    ok = ok && n.find(']') == npos;
  else
    ok = ok && n.find('=') == npos && n.front() != ';' && n.front() != '[';
  if (ok) return {};
  return std::string(isSection ? "INI section name" : "INI key name") + " cannot be stored: \"" +
         std::string(name) + "\"";
}

}  // namespace

// "0x" counts only at the very start, with no blanks or sign before it. Otherwise blanks and a
// sign may lead to "$" hex or to decimal digits. Any trailing character fails the read, so "12 "
// is no number.
bool ReadProfileInteger(std::string_view text, int32_t& value) {
  uint64_t magnitude = 0;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    if (!ReadDigits(text.substr(2), 16, UINT32_MAX, magnitude)) return false;
    value = FromBits(magnitude);
    return true;
  }
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i < text.size() && text[i] == '$') {
    if (!ReadDigits(text.substr(i + 1), 16, UINT32_MAX, magnitude)) return false;
    const int64_t v = FromBits(magnitude);
    value = int32_t(negative ? -v : v);  // -$80000000 stays INT32_MIN
    return true;
  }
  // A negative value may reach 2147483648, so "-2147483648" gives INT32_MIN, while "2147483648"
  // fails.
  const uint64_t limit = negative ? uint64_t(INT32_MAX) + 1 : uint64_t(INT32_MAX);
  if (!ReadDigits(text.substr(i), 10, limit, magnitude)) return false;
  value = int32_t(negative ? -int64_t(magnitude) : int64_t(magnitude));
  return true;
}

// One key's position within a section body, as FindKey finds it.
struct IniFile::KeyLine {
  bool found = false;
  Line line{};
  size_t nameEnd = 0;
  size_t equals = npos;  // position of the "=", npos when the line has none
  size_t afterLastKey;   // where a new key of the section goes
};

// An unreadable file gives an empty text that can still be read and written in memory. The kept
// outcome decides whether Flush may write it.
IniFile IniFile::Load(std::string path) {
  FileRead file = ReadFileBytes(path, kMaxFileBytes);
  IniFile ini = FromBytes(file.ok() ? std::move(file.bytes) : std::string(), std::move(path));
  ini.loadError_ = std::move(static_cast<Outcome&>(file));
  return ini;
}

IniFile IniFile::FromBytes(std::string bytes, std::string path) {
  IniFile ini;
  ini.path_ = std::move(path);
  ini.text_ = std::move(bytes);
  ini.Index();
  return ini;
}

// Only the first header of a name (ignoring case) owns a section. A later duplicate header ends
// the running body, and its own lines belong to no section. A body runs from the line after its
// header to the next header or to the end of the text.
void IniFile::Index() {
  sections_.clear();
  byName_.clear();
  size_t open = npos;  // sections_ entry whose body is still running
  for (size_t pos = ContentBegin(); pos < text_.size();) {
    const Line line = LineAt(text_, pos);
    std::string_view name;
    if (HeaderName(text_, line, name)) {
      if (open != npos) sections_[open].bodyEnd = line.begin;
      open = npos;
      const auto inserted = byName_.emplace(LowerName(name), sections_.size());
      if (inserted.second) {
        open = sections_.size();
        sections_.push_back({line.next, text_.size()});
      }
    }
    pos = line.next;
  }
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  const auto it = byName_.find(LowerName(name));
  return it == byName_.end() ? nullptr : &sections_[it->second];
}

IniFile::KeyLine IniFile::FindKey(const Section& section, std::string_view key) const {
  KeyLine result;
  result.afterLastKey = section.bodyBegin;
  const std::string_view wanted = Trim(key);
  // The scan goes on after a match, so afterLastKey lands after the last key line; blank and
  // comment lines after it stay below a new key.
  for (size_t pos = section.bodyBegin; pos < section.bodyEnd;) {
    const Line line = LineAt(text_, pos);
    pos = line.next;
    const size_t b = SkipBlanks(text_, line.begin, line.end);
    if (b == line.end || text_[b] == ';' || text_[b] == '[') continue;
    result.afterLastKey = line.next;
    const size_t eqInLine = std::string_view(text_).substr(b, line.end - b).find('=');
    const size_t eq = eqInLine == npos ? npos : b + eqInLine;
    const size_t nameEnd = eq == npos ? line.end : eq;
    const std::string_view name = Trim(std::string_view(text_).substr(b, nameEnd - b));
    // The first matching line wins. A line without '=' still matches, but with equals npos, so
    // reading it gives the default.
    if (!result.found && AsciiSameName(name, wanted)) {
      result.found = true;
      result.line = line;
      result.nameEnd = b + name.size();
      result.equals = nameEnd == line.end ? npos : eq;
    }
  }
  return result;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const Section* s = FindSection(section);
  if (s == nullptr) return std::string(defaultValue);
  const KeyLine k = FindKey(*s, key);
  if (!k.found || k.equals == npos) return std::string(defaultValue);
  // Values are cut to kMaxValueLength characters.
  return std::string(ValueOf(k).substr(0, kMaxValueLength));
}

std::string_view IniFile::ValueOf(const KeyLine& k) const {
  return Unquote(std::string_view(text_).substr(k.equals + 1, k.line.end - k.equals - 1));
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t defaultValue) const {
  int32_t value;
  // An empty, malformed or out-of-range value gives the default.
  return ReadProfileInteger(ReadString(section, key, ""), value) ? value : defaultValue;
}

size_t IniFile::ContentBegin() const {
  return std::string_view(text_).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

bool IniFile::LastLineEnded() const {
  // A file holding only the byte order mark counts as ended, so no break goes before its first
  // line.
  return text_.size() == ContentBegin() || IsLineEnd(text_.back());
}

// The line end of the file's first line: a file of mixed line ends goes on
// with the one it began with; a file without any gets LF.
std::string IniFile::LineBreak() const {
  const size_t at = text_.find_first_of("\r\n", ContentBegin());
  if (at == npos || text_[at] == '\n') return "\n";
  return text_.compare(at, 2, "\r\n") == 0 ? "\r\n" : "\r";
}

void IniFile::Splice(size_t begin, size_t end, std::string_view with) {
  const ptrdiff_t delta = ptrdiff_t(with.size()) - ptrdiff_t(end - begin);
  text_.replace(begin, end - begin, with);
  for (Section& s : sections_) {
    // bodyBegin moves only when it lies strictly after the splice, and bodyEnd moves even when
    // equal. Text inserted at a body's start or end, as FindKey's afterLastKey may be, therefore
    // lands inside that body.
    if (s.bodyBegin > begin) s.bodyBegin += delta;
    if (s.bodyEnd >= begin) s.bodyEnd += delta;
  }
  dirty_ = true;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string refusal = NameRefusal(section, true);
  if (refusal.empty()) refusal = NameRefusal(key, false);
  if (!refusal.empty()) {
    // Only the first refusal is kept; the write is dropped and Flush reports it.
    if (writeError_.empty()) writeError_ = std::move(refusal);
    return;
  }
  std::string v(value);
  // Line breaks would start new lines that read back as other keys, so they become spaces.
  for (char& c : v)
    if (c == '\r' || c == '\n') c = ' ';
  const std::string_view keyName = Trim(key);
  const std::string eol = LineBreak();

  const Section* s = FindSection(section);
  if (s == nullptr) {
    const size_t oldSize = text_.size();
    // A last line without a break gets one, so the header starts its own line.
    std::string add = LastLineEnded() ? std::string() : eol;
    const size_t header = oldSize + add.size();
    add += "[" + std::string(Trim(section)) + "]" + eol;
    const size_t body = oldSize + add.size();
    add += std::string(keyName) + "=" + v + eol;
    text_ += add;
    // The line break put before the new header ends the section that ran to
    // the end; a header that was the last line without a break gets its body
    // after that break, not on its own line.
    for (Section& other : sections_) {
      if (other.bodyBegin == oldSize) other.bodyBegin = header;
      if (other.bodyEnd == oldSize) other.bodyEnd = header;
    }
    byName_.emplace(LowerName(section), sections_.size());
    sections_.push_back({body, text_.size()});
    dirty_ = true;
    return;
  }

  const KeyLine k = FindKey(*s, key);
  if (k.found && k.equals != npos) {
    // The same value keeps its line as the user wrote it (quotes, blanks).
    if (ValueOf(k) == v) return;
    // Only the value is replaced: "key =  old" becomes "key =  new", keeping the blanks after '='.
    Splice(SkipBlanks(text_, k.equals + 1, k.line.end), k.line.end, v);
  } else if (k.found) {
    // A key line without '=' keeps its name, and whatever followed the name (trailing blanks)
    // becomes "=value".
    Splice(k.nameEnd, k.line.end, "=" + v);
  } else {
    const size_t at = k.afterLastKey;
    // A break is needed only when the key goes at the very end after an unended line.
    std::string add = at == text_.size() && !LastLineEnded() ? eol : std::string();
    add += std::string(keyName) + "=" + v + eol;
    Splice(at, at, add);
  }
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

Outcome IniFile::Flush() {
  // A refused name fails every flush: writeError_ is never cleared.
  if (!writeError_.empty()) return {writeError_, std::nullopt};
  if (!dirty_) return {};
  // Changes are not written over a file that could not be read; the outcome marks the file as left
  // as it was.
  if (!loadError_.ok()) {
    Outcome kept = loadError_;
    if (kept.file) kept.file->leftAsItWas = true;
    return kept;
  }
  if (path_.empty()) return {"Cannot write an INI file without a path", std::nullopt};
  Outcome written = WriteFileAtomic(path_, text_);
  // dirty_ stays set after a failed write, so the next Flush tries again.
  if (written.ok()) dirty_ = false;
  return written;
}

}  // namespace trelio

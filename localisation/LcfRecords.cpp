/*
 * Parses little-endian records through bounds-checked helpers that return nullopt for anything
 * outside the bytes. The header holds the magic at 0, flags at 8, the count at 12, and the LCIDs
 * from 16, followed in the second form by one code page per language. A class table holds a name
 * length and name, an entry count, and then 8-byte index pairs. Each pair's first field gives an
 * entry's offset from the index base. The entry holds the key offset and length and, per column, a
 * text offset and length, all relative to the entry. A string table holds 8-byte slot pairs of
 * offset and length from the record's start.
 */
#include "localisation/LcfRecords.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace trelio {
namespace {

// A signed 32-bit field at a byte offset, when all four bytes are inside.
std::optional<int32_t> Int32At(ResourceBytes bytes, int64_t at) {
  // The limit is computed in int64 so a record shorter than 4 bytes gives a negative limit instead
  // of an unsigned wrap: size 3 rejects every offset.
  if (at < 0 || at > int64_t(bytes.size()) - 4) return std::nullopt;
  const auto a = size_t(at);
  return int32_t(uint32_t(bytes[a]) | uint32_t(bytes[a + 1]) << 8 | uint32_t(bytes[a + 2]) << 16 |
                 uint32_t(bytes[a + 3]) << 24);
}

// The bytes [at, at + length) when they lie inside.
std::optional<ResourceBytes> RangeAt(ResourceBytes bytes, int64_t at, int64_t length) {
  // The length is compared against size minus at, so no addition can overflow.
  if (at < 0 || length < 0 || at > int64_t(bytes.size()) || length > int64_t(bytes.size()) - at)
    return std::nullopt;
  return bytes.subspan(size_t(at), size_t(length));
}

// UTF-16LE text of a byte length; an odd last byte is ignored.
std::optional<std::u16string> TextAt(ResourceBytes bytes, int64_t at, int64_t length) {
  const std::optional<ResourceBytes> range = RangeAt(bytes, at, length);
  if (!range) return std::nullopt;
  // A length of 5 gives 2 units.
  std::u16string text(range->size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i)
    text[i] = char16_t((*range)[2 * i] | (*range)[2 * i + 1] << 8);
  return text;
}

}  // namespace

// Precondition: column is below languageCount, which ReadLcfHeader has bounded to LCIDs inside the
// record.
int32_t LcfHeader::Lcid(int32_t column) const { return *Int32At(bytes, 16 + 4 * int64_t(column)); }

int32_t LcfHeader::StoredCodePage(int32_t column) const {
  const std::optional<int32_t> count = Int32At(bytes, 12);
  // Code pages follow the count LCIDs: with count 3 the LCIDs lie at 16, 20, 24 and the code pages
  // at 28, 32, 36. One outside the record gives 0, the system default.
  return Int32At(bytes, 16 + 4 * int64_t(*count) + 4 * int64_t(column)).value_or(0);
}

std::optional<LcfHeader> ReadLcfHeader(ResourceBytes bytes, bool firstForm) {
  if (bytes.size() < 16 || std::memcmp(bytes.data(), "LCHEADER", 8) != 0) return std::nullopt;
  LcfHeader header;
  header.bytes = bytes;
  header.firstForm = firstForm;
  // The 16-byte check above guarantees the flags and count fields are inside.
  header.flags = *Int32At(bytes, 8);
  const int32_t count = *Int32At(bytes, 12);
  // Only the languages whose fields lie inside the record can be found.
  const int64_t size = int64_t(bytes.size());
  // Size 28 with count 5 gives (28-16)/4 = 3 usable. In the second form, count 2 and size 28 leave
  // (28-16-8)/4 = 1 code page, so only 1.
  int64_t usable = count <= 0 ? 0 : std::min<int64_t>(count, (size - 16) / 4);
  if (!firstForm && count > 0) {
    const int64_t codePages = (size - 16 - 4 * int64_t(count)) / 4;
    usable = std::min(usable, std::max<int64_t>(codePages, 0));
  }
  header.languageCount = int32_t(usable);
  return header;
}

LcfClassTable ReadLcfClassTable(ResourceBytes table, int32_t column) {
  LcfClassTable result;
  const std::optional<int32_t> nameLength = Int32At(table, 0);
  // A negative column gives an empty table.
  if (!nameLength || column < 0) return result;
  // A negative name length is taken as 0.
  const int64_t countAt = 4 + int64_t(std::max(*nameLength, 0));
  const std::optional<int32_t> count = Int32At(table, countAt);
  if (!count) return result;
  const int64_t indexBase = countAt + 4;
  const int64_t pairsInside = (int64_t(table.size()) - indexBase) / 8;
  // The reservation is capped by the pairs that fit, so a huge count does not allocate beyond the
  // record.
  if (*count > 0 && pairsInside > 0)
    result.entries_.reserve(size_t(std::min<int64_t>(*count, pairsInside)));
  // Where a range lies, as a key of the ranges read.
  auto place = [&](ResourceBytes range) {
    // The offset goes in the high 32 bits and the size in the low 32, so equal keys mean the same
    // range.
    return uint64_t(range.data() - table.data()) << 32 | uint64_t(range.size());
  };
  // The keys read, with where their first and second "-" lie; the texts read.
  struct Split {
    size_t dash, second;
  };
  std::unordered_map<uint64_t, Split> keysRead;
  std::unordered_set<uint64_t> textsRead;
  // Only distinct key and text ranges are charged, so shared ranges cost once.
  int64_t budget = int64_t(table.size());
  const auto* chars = reinterpret_cast<const char*>(table.data());
  for (int64_t i = int64_t(*count) - 1; i >= 0; --i) {
    // A pair past the record's end ends the table; Reserved is not read.
    if (!RangeAt(table, indexBase + 8 * i, 8)) break;
    const int64_t entry = indexBase + *Int32At(table, indexBase + 8 * i);
    const std::optional<int32_t> keyOffset = Int32At(table, entry);
    const std::optional<int32_t> keyLength = Int32At(table, entry + 4);
    // Column 1 reads its text offset at entry+16 and its length at entry+20.
    const std::optional<int32_t> textOffset = Int32At(table, entry + 8 + 8 * int64_t(column));
    const std::optional<int32_t> textLength = Int32At(table, entry + 12 + 8 * int64_t(column));
    if (!keyOffset || !keyLength || !textOffset || !textLength) continue;
    const std::optional<ResourceBytes> key = RangeAt(table, entry + *keyOffset, *keyLength);
    if (!key) continue;
    // A text range outside the record still yields an entry, with hasTranslation false.
    const std::optional<ResourceBytes> textBytes = RangeAt(table, entry + *textOffset, *textLength);
    const std::string_view keyText(chars + (key->data() - table.data()), key->size());
    auto [split, newKey] = keysRead.try_emplace(place(*key));
    if (newKey) {
      budget -= int64_t(key->size());
      split->second.dash = keyText.find('-');
      split->second.second = split->second.dash == std::string_view::npos
                                 ? std::string_view::npos
                                 : keyText.find('-', split->second.dash + 1);
    }
    if (textBytes && textsRead.insert(place(*textBytes)).second)
      budget -= int64_t(textBytes->size());
    // The entry whose ranges overspent is not added.
    if (budget < 0) break;
    const auto [dash, second] = split->second;
    if (dash == std::string_view::npos) continue;
    LcfEntry e;
    e.component = keyText.substr(0, dash);
    // "Button1-Caption-x" gives component "Button1" and path "Caption". Without a second dash,
    // npos takes the rest of the key.
    e.path =
        keyText.substr(dash + 1, second == std::string_view::npos ? second : second - dash - 1);
    if (textBytes) {
      e.hasTranslation = true;
      const size_t at = size_t(textBytes->data() - table.data());
      // A text shorter than 2 bytes counts as a translation but stays empty.
      if (textBytes->size() >= 2) {
        // The whole record is decoded once per offset parity, and texts view into that array. A
        // text at offset 7 uses the odd array at index 7/2 = 3, the unit starting at byte 7.
        std::vector<char16_t>& units = result.units_[at % 2];
        if (units.empty()) {
          units.resize((table.size() - at % 2) / 2);
          for (size_t u = 0; u < units.size(); ++u)
            units[u] = char16_t(table[at % 2 + 2 * u] | table[at % 2 + 2 * u + 1] << 8);
        }
        e.text = std::u16string_view(units.data() + at / 2, textBytes->size() / 2);
      }
    }
    result.entries_.push_back(e);
  }
  return result;
}

std::optional<std::u16string> ReadLcfStringSlot(ResourceBytes table, int32_t slot) {
  if (slot < 0) return std::nullopt;
  // Slot pairs start at the record's start, and the text offset is relative to it too. TextAt
  // bounds the text itself.
  const std::optional<int32_t> offset = Int32At(table, 8 * int64_t(slot));
  const std::optional<int32_t> length = Int32At(table, 8 * int64_t(slot) + 4);
  if (!offset || !length || *length < 0) return std::nullopt;
  return TextAt(table, *offset, *length);
}

}  // namespace trelio

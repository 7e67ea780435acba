// The records of a language module: the header that lists the languages, the
// class tables of window texts and the string tables of message texts. Each
// reader takes the bytes of one resource and treats what does not fit in them
// as absent.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trelio {

using ResourceBytes = std::span<const uint8_t>;

// The header resource: found as "LCHEADER" (code pages from the locale data)
// or, only when that is absent, as "LCHEADE2" (code pages in the record).
struct LcfHeader {
  ResourceBytes bytes;
  bool firstForm = true;  // found as "LCHEADER"
  int32_t flags = 0;
  // Languages whose LCID (and, in "LCHEADE2", code page) lie inside the
  // record, in column order; Count of 0 or less gives none.
  int32_t languageCount = 0;

  bool ExtraLeadingSlot() const { return (flags & 1) != 0; }
  int32_t Lcid(int32_t column) const;
  // The code page stored for a column; only meaningful in "LCHEADE2".
  int32_t StoredCodePage(int32_t column) const;
};

// Nullopt when the record is shorter than 16 bytes or does not begin with the
// magic "LCHEADER".
std::optional<LcfHeader> ReadLcfHeader(ResourceBytes bytes, bool firstForm);

// One entry of a class table for one column: the key split at "-" into the
// component and the property path (a second "-" and what follows dropped).
// Views into the table's bytes and into the LcfClassTable that holds it.
struct LcfEntry {
  std::string_view component;
  std::string_view path;
  std::u16string_view text;  // the translation; empty when there is none
  bool hasTranslation = false;
};

// The entries of a class table in visiting order (from the last index
// position down to the first), for the given column. Entries whose key or
// column pair lies outside the record, or whose key has no "-", are skipped;
// an index pair past the end ends the table. Every other pair gives its
// entry, however many pairs or entries share one key or text: they share its
// bytes. Each distinct key and text range is read once, and all of them
// together no more than the record's size (a pair that would bring them
// beyond it ends the table), so no table costs more than its bytes.
// It views the record's bytes, which must outlive it; moving it keeps its
// entries valid.
class LcfClassTable {
 public:
  LcfClassTable() = default;
  LcfClassTable(LcfClassTable&&) = default;
  LcfClassTable& operator=(LcfClassTable&&) = default;
  LcfClassTable(const LcfClassTable&) = delete;
  LcfClassTable& operator=(const LcfClassTable&) = delete;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const LcfEntry& operator[](size_t i) const { return entries_[i]; }
  const LcfEntry& front() const { return entries_.front(); }
  const LcfEntry& back() const { return entries_.back(); }
  std::vector<LcfEntry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<LcfEntry>::const_iterator end() const { return entries_.end(); }

 private:
  friend LcfClassTable ReadLcfClassTable(ResourceBytes table, int32_t column);
  std::vector<LcfEntry> entries_;
  // The record's bytes as UTF-16LE units from its even and from its odd
  // offsets, made when a text needs them; every text is a view into one.
  std::vector<char16_t> units_[2];
};

LcfClassTable ReadLcfClassTable(ResourceBytes table, int32_t column);

// The translation in a string table's slot; nullopt when the slot has a
// negative length or it or its text lies outside the record.
std::optional<std::u16string> ReadLcfStringSlot(ResourceBytes table, int32_t slot);

}  // namespace trelio

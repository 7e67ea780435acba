// Language modules written byte by byte where the toolchain would not make
// them: a PE32+ file of one resource section whose RCDATA directory the
// caller lays out, down to which name string each entry points at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trelio::test {

// A module whose RCDATA entry i is named by strings[nameOf[i]], each string
// stored once, and leads to `data` (one language). Entries past 65535 are
// counted among the id entries, which a reader takes by their name field too.
inline std::vector<uint8_t> RcDataModule(const std::vector<std::u16string>& strings,
                                         const std::vector<uint32_t>& nameOf,
                                         const std::string& data = "data") {
  std::vector<uint8_t> rsrc;
  auto put16 = [&](uint32_t v) { rsrc.push_back(uint8_t(v)), rsrc.push_back(uint8_t(v >> 8)); };
  auto put32 = [&](uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
  auto directory = [&](uint32_t named, uint32_t ids) {
    put32(0), put32(0), put32(0), put16(named), put16(ids);
  };
  const uint32_t count = uint32_t(nameOf.size());
  const uint32_t namesDir = 16 + 8;
  const uint32_t languageDir = namesDir + 16 + 8 * count;
  const uint32_t dataEntry = languageDir + 16 + 8;
  const uint32_t firstString = dataEntry + 16;
  std::vector<uint32_t> stringAt;
  uint32_t at = firstString;
  for (const std::u16string& s : strings) stringAt.push_back(at), at += 2 + 2 * uint32_t(s.size());
  const uint32_t dataAt = (at + 3) & ~3u;
  constexpr uint32_t kRva = 0x1000;
  directory(0, 1);
  put32(10), put32(0x80000000u | namesDir);
  directory(count < 65535 ? count : 65535, count < 65535 ? 0 : count - 65535);
  for (uint32_t i = 0; i < count; ++i)
    put32(0x80000000u | stringAt[nameOf[i]]), put32(0x80000000u | languageDir);
  directory(0, 1);
  put32(0), put32(dataEntry);
  put32(kRva + dataAt), put32(uint32_t(data.size())), put32(0), put32(0);
  for (const std::u16string& s : strings) {
    put16(uint32_t(s.size()));
    for (char16_t c : s) put16(c);
  }
  rsrc.resize(dataAt);
  rsrc.insert(rsrc.end(), data.begin(), data.end());
  rsrc.resize((rsrc.size() + 511) & ~size_t(511));

  // DOS header, "PE\0\0", COFF header, PE32+ optional header, one section.
  std::vector<uint8_t> file(0x200);
  auto set16 = [&](size_t p, uint32_t v) { file[p] = uint8_t(v), file[p + 1] = uint8_t(v >> 8); };
  auto set32 = [&](size_t p, uint32_t v) { set16(p, v & 0xFFFF), set16(p + 2, v >> 16); };
  file[0] = 'M', file[1] = 'Z';
  set32(0x3C, 0x40);
  set32(0x40, 0x00004550);
  const size_t coff = 0x44, opt = coff + 20;
  set16(coff, 0x8664);
  set16(coff + 2, 1);
  set16(coff + 16, 240);
  set16(opt, 0x20B);
  set32(opt + 108, 16);
  set32(opt + 112 + 16, kRva), set32(opt + 112 + 20, uint32_t(rsrc.size()));
  const size_t section = opt + 240;
  file[section] = '.', file[section + 1] = 'r', file[section + 2] = 's';
  set32(section + 8, uint32_t(rsrc.size()));
  set32(section + 12, kRva);
  set32(section + 16, uint32_t(rsrc.size()));
  set32(section + 20, 0x200);
  file.insert(file.end(), rsrc.begin(), rsrc.end());
  return file;
}

}  // namespace trelio::test

/*
 * Tests how locales are read and what is derived from them. ParseLocaleName splits a POSIX-style
 * locale name into a language and a country. AbbreviatedLanguageName maps the parsed pair to a
 * three-letter code, and GetLocaleInformation takes the user's locale from the environment.
 * LocaleDefaultAnsiCodePage maps a numeric locale identifier to a code page. Each test loops over
 * a table of cases and streams an input into the failure message, so a failing row identifies
 * itself.
 */
#include "app/platform/LocaleInfo.h"

#include <gtest/gtest.h>

#include "app/platform/LanguageTable.h"
#include "app/platform/LocaleEnvironment.h"
#include "tests/support/ScopedEnv.h"

namespace trelio {
namespace {

using test::ScopedEnv;

// The encoding after '.' and the modifier after '@' are dropped, the language comes out lower-case
// and the country upper-case ("EN_gb.utf8" gives en and GB). "C", "POSIX", an empty name, a name
// with no language ("_US") and one with a hyphen separator ("en-US") all give an empty language
// and country.
TEST(LocaleInfoTest, ParsesLocaleNames) {
  const struct {
    const char* name;
    const char* language;
    const char* country;
  } cases[] = {
      {"en_US.UTF-8", "en", "US"},
      {"ru_RU", "ru", "RU"},
      {"de_DE@euro", "de", "DE"},
      {"sr_RS@latin", "sr", "RS"},
      {"fr", "fr", ""},
      {"EN_gb.utf8", "en", "GB"},
      {"C", "", ""},
      {"C.UTF-8", "", ""},
      {"POSIX", "", ""},
      {"", "", ""},
      {"_US", "", ""},
      {"en-US", "", ""},
  };
  for (const auto& c : cases) {
    const LocaleName n = ParseLocaleName(c.name);
    EXPECT_EQ(n.language, c.language) << c.name;
    EXPECT_EQ(n.country, c.country) << c.name;
  }
}

// The code depends on the country as well as the language: en_US gives ENU but en_GB gives ENG,
// and de_AT gives DEA. A bare "en" falls back to ENU, ru_UA stays RUS, and an unknown pair or "C"
// gives an empty code.
TEST(LocaleInfoTest, AbbreviatedLanguageNames) {
  const struct {
    const char* name;
    const char* abbrev;
  } cases[] = {
      {"en_US", "ENU"}, {"en_GB", "ENG"}, {"en", "ENU"},    {"ru_RU", "RUS"}, {"ru_UA", "RUS"},
      {"uk_UA", "UKR"}, {"be_BY", "BEL"}, {"kk_KZ", "KKZ"}, {"uz_UZ", "UZB"}, {"ky_KG", "KYR"},
      {"mn_MN", "MON"}, {"de_DE", "DEU"}, {"de_AT", "DEA"}, {"pt_BR", "PTB"}, {"pt_PT", "PTG"},
      {"xx_YY", ""},    {"C", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AbbreviatedLanguageName(ParseLocaleName(c.name)), c.abbrev) << c.name;
}

// Empty and nullptr both count as unset and are skipped. The last case shows that a set LC_ALL of
// "C" still wins: it yields no language, so the result is empty rather than RUS.
TEST(LocaleInfoTest, UserLocaleIsTheFirstNonEmptyOfLcAllLcMessagesLang) {
  const struct {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* abbrev;
  } cases[] = {
      {"ru_RU.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "RUS"},
      {"", "en_GB.UTF-8", "de_DE.UTF-8", "ENG"},
      {nullptr, nullptr, "uk_UA.UTF-8", "UKR"},
      {"", "", "", ""},
      {nullptr, nullptr, nullptr, ""},
      {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", ""},  // LC_ALL decides even when it says nothing
  };
  for (const auto& c : cases) {
    // The ScopedEnv is declared inside the loop, so each case gets its own environment object.
    ScopedEnv env;
    env.Set("LC_ALL", c.lcAll);
    env.Set("LC_MESSAGES", c.lcMessages);
    env.Set("LANG", c.lang);
    EXPECT_EQ(GetLocaleInformation(kLocaleSAbbrevLangName), c.abbrev) << c.abbrev;
  }
}

// Even with a valid locale set, an information type that GetLocaleInformation does not know yields
// an empty string.
TEST(LocaleInfoTest, UnknownInformationTypeIsEmpty) {
  ScopedEnv env;
  env.Set("LC_ALL", "en_US.UTF-8");
  EXPECT_EQ(GetLocaleInformation(0x7777), "");
}

// Identifiers that have no entry give 0, and so do zero, -1 and 9999. One identifier above 0xFFFF
// (0x10407) still maps to 1252.
TEST(LocaleInfoTest, DefaultAnsiCodePageOfLcid) {
  const struct {
    int lcid;
    int codePage;
  } cases[] = {
      {1049, 1251},
      {1033, 1252},
      {1058, 1251},
      {1031, 1252},
      {2057, 1252},
      {1059, 1251},
      {1026, 1251},
      {1045, 1250},
      {1029, 1250},
      {1032, 1253},
      {1055, 1254},
      {1037, 1255},
      {1025, 1256},
      {1061, 1257},
      {1066, 1258},
      {1054, 874},
      {1091, 1254},
      {2115, 1251},
      {3098, 1251},
      {1050, 1250},
      {0x10407, 1252},
      {1041, 932},
      {2052, 936},
      {1028, 950},
      {1042, 949},
      {2074, 1250},
      // No locale of that identifier, or one written only in Unicode: none.
      {0x7F7F, 0},
      {0, 0},
      {-1, 0},
      {9999, 0},
      {1081, 0},
      {1067, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LocaleDefaultAnsiCodePage(c.lcid), c.codePage) << c.lcid;
}

// What Windows' locale data answers for locales whose language alone does
// not give it away; a module made on Windows holds texts in these.
TEST(LocaleInfoTest, DefaultAnsiCodePageIsWindowsAnswer) {
  const struct {
    int lcid;
    int codePage;
  } cases[] = {
      {1090, 1250},  // Turkmen
      {1152, 1256},  // Uyghur
      {1124, 1252},  // Filipino
      {1077, 1252},  // Zulu
      {1076, 1252},  // Xhosa
      {1074, 1252},  // Tswana
      {1128, 1252},  // Hausa
      {1130, 1252},  // Yoruba
      {1136, 1252},  // Igbo
      {1159, 1252},  // Kinyarwanda
      {1160, 1252},  // Wolof
      {1083, 1252},  // Northern Sami
      {1070, 1252},  // Upper Sorbian
      {2094, 1252},  // Lower Sorbian
      {1135, 1252},  // Greenlandic
      {1156, 1252},  // Alsatian
      {2128, 0},     // Mongolian in its traditional script
      {1104, 1251},  // Mongolian in Cyrillic
      {1033, 1252}, {1049, 1251},
  };
  // 2128 and 1104 share a language but expect different answers (0 and 1251), so the lookup cannot
  // go by language alone.
  for (const auto& c : cases) EXPECT_EQ(LocaleDefaultAnsiCodePage(c.lcid), c.codePage) << c.lcid;
}

}  // namespace
}  // namespace trelio

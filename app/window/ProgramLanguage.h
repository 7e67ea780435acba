// The program's language: the language module beside the program file.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <string_view>

namespace trelio {

inline constexpr int32_t kLcidEnglish = 1033;
inline constexpr int32_t kLcidRussian = 1049;

// The LCID of a language code: Russian for "ru", else English.
int32_t LanguageLcid(std::string_view code);

// Makes the language of the module beside the program file (empty: the
// running executable) the active one, and answers the language the program's
// texts are in now, for Qt's own texts to follow (`ToolkitLanguage`).
QLocale::Language LoadProgramLanguage(const QString& programFile, int32_t lcid);

}  // namespace trelio

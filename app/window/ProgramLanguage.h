// The program's language: the language module beside the program file, and
// Qt's own texts (the buttons of message boxes, the file dialogs) with it.
#pragma once

#include <QString>
#include <QTranslator>
#include <cstdint>
#include <memory>
#include <string_view>

namespace trelio {

inline constexpr int32_t kLcidEnglish = 1033;
inline constexpr int32_t kLcidRussian = 1049;

// The LCID of a language code: Russian for "ru", else English.
int32_t LanguageLcid(std::string_view code);

// Makes the language of the module beside the program file (empty: the
// running executable) the active one. Qt's own texts follow a Russian one
// through the translator returned, installed while it lives; null otherwise.
std::unique_ptr<QTranslator> LoadProgramLanguage(const QString& programFile, int32_t lcid);

}  // namespace trelio

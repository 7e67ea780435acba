/*
 * Turns a language code into an LCID and loads the language module named by LcModulePathFor for
 * the program file. It reports Russian only when LcLoadLanguage answers 1 for kLcidRussian.
 */
#include "app/window/ProgramLanguage.h"

#include <QCoreApplication>
#include <QFile>

#include "localisation/LcUnit.h"

namespace trelio {
namespace {

// Called for each language of the module; it keeps nothing.
int32_t EnumLanguageProc(int32_t /*lcid*/, intptr_t /*userData*/) { return 1; }

}  // namespace

int32_t LanguageLcid(std::string_view code) { return code == "ru" ? kLcidRussian : kLcidEnglish; }

QLocale::Language LoadProgramLanguage(const QString& programFile, int32_t lcid) {
  const QString program =
      programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile;
  const std::string module = LcModulePathFor(QFile::encodeName(program).toStdString());
  const int32_t loaded = LcLoadLanguage(module, lcid, EnumLanguageProc, 0);
  // Any other answer from the load, or any other LCID, gives English.
  return loaded == 1 && lcid == kLcidRussian ? QLocale::Russian : QLocale::English;
}

}  // namespace trelio

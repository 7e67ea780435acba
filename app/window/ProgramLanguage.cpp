#include "app/window/ProgramLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

#include "localisation/LcUnit.h"

namespace trelio {
namespace {

// Called for each language of the module; it keeps nothing.
int32_t EnumLanguageProc(int32_t /*lcid*/, intptr_t /*userData*/) { return 1; }

}  // namespace

int32_t LanguageLcid(std::string_view code) { return code == "ru" ? kLcidRussian : kLcidEnglish; }

std::unique_ptr<QTranslator> LoadProgramLanguage(const QString& programFile, int32_t lcid) {
  const QString program =
      programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile;
  const std::string module = LcModulePathFor(QFile::encodeName(program).toStdString());
  const int32_t loaded = LcLoadLanguage(module, lcid, EnumLanguageProc, 0);
  if (loaded != 1 || lcid != kLcidRussian) return nullptr;
  auto qtTexts = std::make_unique<QTranslator>();
  if (!qtTexts->load(QStringLiteral("qtbase_ru"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  QCoreApplication::installTranslator(qtTexts.get());
  return qtTexts;
}

}  // namespace trelio

#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/registry/SettingsSingleton.h"

namespace VeskLib {

struct LanguageDefinition {
    std::vector<std::string> FontAssetsToUpdate;
    std::string CharSetName;

    DESCRIBE(LanguageDefinition, (), FontAssetsToUpdate, CharSetName)
};

class I18nSettings : public SettingsSingleton<I18nSettings> {
public:
    /// Every CSV file in it is part of the table.
    std::string TranslationFolder = "translations";
    std::string TranslationFileSeparator = ",";  // one character

    // The rest is for translators' font and table tools; the game reads none of it.
    std::map<std::string, std::string> SystemLanguageToKey;
    std::map<std::string, LanguageDefinition> LanguageDefinitions;
    std::string AdditionalCharactersToInclude = "$€¥₩₽+-%*/'\"0123456789?!.,{}";
    std::map<std::string, std::string> CharsetAdditionalCharacters;
    int GlobalPointSize = 40;
    int GlobalPadding = 10;
    std::string TranslationFileMergeSeparator = ",";
    std::string TranslationFileExportSeparator = ",";
    std::vector<std::string> ExportColumn{"Keys", "English"};

    DESCRIBE(I18nSettings, (), TranslationFolder, TranslationFileSeparator, SystemLanguageToKey, LanguageDefinitions,
             AdditionalCharactersToInclude, CharsetAdditionalCharacters, GlobalPointSize, GlobalPadding,
             TranslationFileMergeSeparator, TranslationFileExportSeparator, ExportColumn)
};

}  // namespace VeskLib

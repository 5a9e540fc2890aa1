/*
 * Supplies the string-table file for each build language and puts together the logo's file name.
 */
#include "game/shell/GameControllerConfig.h"

namespace game {

const std::map<BUILD_LANG, std::string> GameControllerConfig::LangToDictionaryFileMap = {
    {BUILD_LANG::ENG, "strings_en.xml"},
    {BUILD_LANG::RUS, "strings_ru.xml"},
    {BUILD_LANG::DCH, "strings_de.xml"},
    {BUILD_LANG::KOR, "strings_kr.xml"},
};

std::string GameControllerConfig::GetLogoFileNameByLang(BUILD_LANG lang, bool isCollectors) {
    std::string name = "logo";
    if (isCollectors) name += "_CE";
    // DCH in the collector's edition gives "logo_CE_DCH.png". KOR has a string table but no case
    // here, so its logo ends in "_ENG.png".
    switch (lang) {
        case BUILD_LANG::RUS:
            name += "_RUS";
            break;
        case BUILD_LANG::DCH:
            name += "_DCH";
            break;
        default:
            name += "_ENG";
            break;
    }
    return name + ".png";
}

}  // namespace game

THC_REGISTER_DATA_ASSET(game::GameControllerConfig)

#pragma once
// The build's configuration asset "GameControllerConfig": which editions and
// debug features this build has, and its language.
#include <map>
#include <string>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "game/common/BuildTypes.h"

namespace game {

class GameControllerConfig : public engine::ScriptableObject {
    THC_DATA_ASSET(GameControllerConfig, engine::ScriptableObject)
  public:
    BUILDS_TYPE _buildsType = BUILDS_TYPE::NONE;
    // The picture of the game's own mouse cursor.
    std::shared_ptr<engine::Sprite> _gameCursor;
    BUILD_LANG BuildLanguage = BUILD_LANG::ENG;

    // Language -> string-table file.
    static const std::map<BUILD_LANG, std::string> LangToDictionaryFileMap;
    // "logo", "_CE" for the collector's edition, the language ("_RUS", "_DCH",
    // "_ENG" for every other), ".png".
    static std::string GetLogoFileNameByLang(BUILD_LANG lang, bool isCollectors);

    static void Reflect(engine::TypeBuilder<GameControllerConfig>& t) {
        t.Field("_buildsType", &GameControllerConfig::_buildsType)
            .Field("_gameCursor", &GameControllerConfig::_gameCursor)
            .Field("BuildLanguage", &GameControllerConfig::BuildLanguage);
    }
};

}  // namespace game

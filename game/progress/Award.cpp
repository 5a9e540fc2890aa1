/*
 * Looks up the award's title by its text key at each call, keeping no copy.
 */
#include "game/progress/Award.h"

#include "game/text/TextReplaceController.h"

namespace game {

std::string Award::Text() const {
    return TextReplaceController::GetTextByKey(Key);
}

}  // namespace game

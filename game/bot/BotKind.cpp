/*
 * Turns bot kinds into names and back; both functions must list the same words for a name to
 * survive the round trip, and a word not listed gives nullopt.
 */
#include "game/bot/BotKind.h"

namespace game {

std::optional<BotKind> ParseBotKind(std::string_view name) {
    if (name == "expert") return BotKind::Expert;
    if (name == "novice") return BotKind::Novice;
    if (name == "idle") return BotKind::Idle;
    if (name == "masher") return BotKind::Masher;
    return std::nullopt;
}

std::string BotKindName(BotKind kind) {
    switch (kind) {
        case BotKind::Expert:
            return "expert";
        case BotKind::Novice:
            return "novice";
        case BotKind::Idle:
            return "idle";
        case BotKind::Masher:
            return "masher";
    }
    return "idle";
}

}  // namespace game

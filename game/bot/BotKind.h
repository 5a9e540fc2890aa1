#pragma once
// The kinds of player the bot plays: an expert who plans well, a novice who
// reacts late and makes mistakes, and an idle player who only closes the shop.
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class BotKind { Expert, Novice, Idle };

std::optional<BotKind> ParseBotKind(std::string_view name);
std::string BotKindName(BotKind kind);

}  // namespace game

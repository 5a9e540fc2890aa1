#pragma once
// The kinds of player the bot plays: an expert who plans well, a novice who
// reacts late and makes mistakes, an idle player who only closes the shop,
// and a masher who clicks anywhere in the café without looking.
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class BotKind { Expert, Novice, Idle, Masher };

std::optional<BotKind> ParseBotKind(std::string_view name);
std::string BotKindName(BotKind kind);

}  // namespace game

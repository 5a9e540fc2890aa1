#pragma once
// Where a card of the memory game is in its turn: face down and clickable,
// turning up, lying face up, turning down, or matched and falling away.
#include "engine/core/Reflection.h"

namespace MiniGame {

enum class CardState { Close = 0, Opening = 1, Open = 2, Closing = 3, Drop = 4 };

}  // namespace MiniGame

THC_ENUM(MiniGame::CardState, {"Close", MiniGame::CardState::Close},
         {"Opening", MiniGame::CardState::Opening}, {"Open", MiniGame::CardState::Open},
         {"Closing", MiniGame::CardState::Closing}, {"Drop", MiniGame::CardState::Drop})

#pragma once
// Plays the card game through the clicks a player makes. It watches the
// table and remembers the pictures of the cards it has turned up: the expert
// every one still on the table, the novice only the last pair. It turns a
// pair it knows when it knows one, the partner of the first card when it
// knows it, and otherwise a card it has not seen. It does not memorise the
// look at the face-up table before the cards turn down.
//
// The idle player does nothing while any star can still be won; the game
// only ends when the table is clear, so once the time is out it clears the
// table like the expert to reach the result (no stars).
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/bot/BotKind.h"
#include "game/minigame/Desk.h"

namespace game {

class CardPlayer {
  public:
    CardPlayer(BotKind kind, uint64_t seed);

    // Call before every engine step; false when no card table is in play.
    bool BeforeFrame(double now);
    int taps() const { return taps_; }

  private:
    using Picture = std::shared_ptr<engine::Sprite>;

    void Look();
    void Remember(MiniGame::Card* card);
    Picture Known(MiniGame::Card* card) const;
    bool Act(double now);
    MiniGame::Card* Pick(MiniGame::Card* first);
    MiniGame::Card* KnownPartner(MiniGame::Card* of, const Picture& picture) const;
    bool Tap(MiniGame::Card* card);
    // Seconds to the next tap: the player's pace (the masher's varies).
    double TapGap();

    BotKind kind_;
    engine::Pcg32 rng_;
    engine::Ref<MiniGame::Desk> desk_;
    // Cards that have lain face down since the deal: what shows on them now
    // was turned up in play.
    std::set<MiniGame::Card*> turnedDown_;
    // What the bot remembers, card by card; the novice keeps only the last
    // pair and the card it has just turned.
    std::map<MiniGame::Card*, Picture> seen_;
    std::deque<MiniGame::Card*> recent_;
    double nextTapAt_ = 0;
    int taps_ = 0;
};

}  // namespace game

#pragma once
// The order bubble of a client place with its three patience hearts. The
// bubble is the panel's first child; the bubble's first child holds the
// hearts, its other children are the item slots. Each heart is a normal and
// a golden frame, each with its fill as a child.
//
// The level places each bubble over its place's seats; shown, a bubble is
// kept whole on the screen and clear of the level's side panel, moved in
// just as far as needed, whatever the screen's shape.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "game/common/Resource.h"

namespace game {

class ClientPlaceOrder : public engine::Component {
    THC_COMPONENT(ClientPlaceOrder, engine::Component)
  public:
    // Patience units each heart stands for, heart 0 first (it drains last).
    std::vector<float> HeartsTimeScales{40, 30, 30};
    std::vector<float> DefaultHeartsTimeScales{40, 30, 30};
    // Four images per heart: normal frame, normal fill, golden frame, golden fill.
    std::vector<engine::Ref<engine::Image>> Hearts;
    // The fill in use for each heart.
    std::array<engine::Ref<engine::Image>, 3> ActiveHearts;

    // Shows the bubble with these items, or hides it when there are none.
    void ShowOrder(const std::optional<Order>& res);
    // Draws the patience left on the hearts: heart 0 holds the first units.
    void SetAngryTime(float time);
    // The last `count` hearts (the first to drain) turn golden.
    void SetGoldenHeartsCount(int count);
    void ResetHeartsTimeScales() { HeartsTimeScales = DefaultHeartsTimeScales; }
    // The units heart i stands for; a heart the data leaves out stands for none.
    float HeartScale(size_t i) const { return i < HeartsTimeScales.size() ? HeartsTimeScales[i] : 0.f; }
    // How far (screen pixels) a bubble covering `bubble` moves to lie inside
    // `screen` and off `panel` (when there is one): out of the panel the
    // shorter way, right or down, then into the screen, the left and top
    // edges winning when the bubble is larger than the screen.
    static engine::Vec2 ShiftIntoPlayArea(const engine::Rect& bubble, const engine::Rect& screen,
                                          const std::optional<engine::Rect>& panel);
    // The same for the screen in use and the level's side panel; the
    // interface's floating texts keep to it as well.
    static engine::Vec2 ShiftIntoPlayArea(const engine::Rect& onScreen);
    // The rect's place on the screen (pixels, lower-left origin), or nothing
    // when it is not laid out under a canvas.
    static std::optional<engine::Rect> ScreenRectOf(const engine::RectTransform& rt);

    static void Reflect(engine::TypeBuilder<ClientPlaceOrder>& t) {
        t.Field("HeartsTimeScales", &ClientPlaceOrder::HeartsTimeScales)
            .Field("DefaultHeartsTimeScales", &ClientPlaceOrder::DefaultHeartsTimeScales);
    }

  protected:
    void Start() override { CollectHearts(); }

  private:
    // The hearts are collected once, when the bubble starts or when the place
    // first draws on it, whichever comes first (the bubble may start hidden).
    void CollectHearts();
    engine::GameObject* Bubble() const;
    void KeepInPlayArea(engine::GameObject& bubble);
    bool collected_ = false;
    // Where the level data puts the bubble, before it is moved into view.
    std::optional<engine::Vec2> placed_;
};

}  // namespace game

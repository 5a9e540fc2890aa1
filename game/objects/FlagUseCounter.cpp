/*
 * Keeps a plate's contents as one number and lets it change only to numbers that have a picture.
 * Awake connects the handlers that turn the count into pictures and output, and builds the table
 * from code to picture. AddUseCount checks that table before it changes the count, then may start
 * the timer. LevelStart later narrows the finished pictures to those the level can supply and
 * registers them as orderable.
 */
#include "game/objects/FlagUseCounter.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/CraftCodes.h"
#include "game/objects/ILevelServices.h"
#include "game/objects/Output.h"
#include "game/objects/ProcessTimer.h"

namespace game {

THC_REGISTER_COMPONENT(FlagUseCounter)

void FlagUseCounter::Reflect(engine::TypeBuilder<FlagUseCounter>& t) {
    t.Field("Resourses", &FlagUseCounter::Resourses)
        .Field("CraftSprites", &FlagUseCounter::CraftSprites)
        .Field("EndCraftSprites", &FlagUseCounter::EndCraftSprites)
        .Field("AnimatedSpriteRenderer", &FlagUseCounter::AnimatedSpriteRenderer)
        .Field("SecondAnimatedSpriteRenderer", &FlagUseCounter::SecondAnimatedSpriteRenderer);
}

void FlagUseCounter::Awake() {
    _output = GetComponent<Output>();
    if (!SecondAnimatedSpriteRenderer) {
        // With a single renderer the picture follows the count all the way: at 0 the lookup gives
        // none and the plate is shown empty.
        Subscribe({this, [this] {
                       if (AnimatedSpriteRenderer) AnimatedSpriteRenderer->sprite = SpriteForCode(_useCount);
                   }});
    } else {
        for (size_t k = 0; k < EndCraftSprites.size() && k < Resourses.size(); ++k)
            if (EndCraftSprites[k]) CraftSpritesToRawSprite[EndCraftSprites[k]] = Resourses[k];
        // At 0 the pictures stay as they are: the taken dish leaves its plate.
        Subscribe({this, [this] {
                       if (_useCount <= 0 || !AnimatedSpriteRenderer) return;
                       AnimatedSpriteRenderer->sprite = SpriteForCode(_useCount);
                       auto raw = CraftSpritesToRawSprite.find(AnimatedSpriteRenderer->sprite);
                       if (raw != CraftSpritesToRawSprite.end() && SecondAnimatedSpriteRenderer)
                           SecondAnimatedSpriteRenderer->sprite = raw->second;
                   }});
    }
    // This handler reads the picture that the one above puts on the renderer, so it has to run
    // after it.
    Subscribe({this, [this] { TrySetOutputResourse(ShownSprite(), _useCount); }});
    FillCountToCraftSprites();
    // The table must be filled before the count is set, since the handlers look their picture up
    // in it.
    UseCountSet(0);
}

void FlagUseCounter::FillCountToCraftSprites() {
    std::vector<std::string_view> names;
    for (auto* list : {&CraftSprites, &EndCraftSprites})
        for (auto& s : *list)
            if (s) names.push_back(s->name());
    // Both lists go into one set of weights, so that equal codes give equal counts. For the codes
    // "1", "12" and "123" the kinds 1, 2 and 3 weigh 4, 16 and 64, so "12" is stored as 20 and
    // "123" as 84.
    CraftWeights weights = CraftWeights::For(names);
    MaxUseCount(weights.maxCount);

    // Finished pictures first, so a product wins over an unfinished picture
    // with the same code.
    CountToCraftSprites.clear();
    // The empty plate is a known code without a picture. As emplace keeps an existing entry, a
    // picture whose code has no digits cannot replace it.
    CountToCraftSprites[0] = nullptr;
    for (auto* list : {&EndCraftSprites, &CraftSprites})
        for (auto& s : *list)
            if (s) CountToCraftSprites.emplace(weights.CountOf(CraftCodeOf(s->name())), s);
}

Resource FlagUseCounter::SpriteForCode(int32_t code) const {
    auto it = CountToCraftSprites.find(code);
    return it == CountToCraftSprites.end() ? nullptr : it->second;
}

Resource FlagUseCounter::ShownSprite() const {
    return AnimatedSpriteRenderer ? AnimatedSpriteRenderer->sprite : nullptr;
}

bool FlagUseCounter::IsEndCraftSprite(const Resource& s) const {
    return s && std::find(EndCraftSprites.begin(), EndCraftSprites.end(), s) != EndCraftSprites.end();
}

bool FlagUseCounter::AddUseCount(int32_t add) {
    if (TimerIsUnableToUse() || add == 0) return false;
    if (_useCount >= _maxUseCount) return false;
    // The dry run asks for the combination that adding |add| would give.
    if (add < 0) return HasCode(_useCount - add);
    if (!HasCode(_useCount + add)) return false;
    // The count goes first because the timer check looks at the picture on the renderer, which the
    // count's handlers set.
    UseCountSet(_useCount + add);
    TryToActivateTimer();
    LogCount(" AddCountTo ");
    return true;
}

void FlagUseCounter::Decreas() {
    UseCountSet(0);
    LogCount(" DecreasCountTo ");
}

bool FlagUseCounter::TimerIsUnableToUse() const {
    return TimerBusy();
}

void FlagUseCounter::TryToActivateTimer() {
    // A finished combination starts cooking.
    if (processTimer && IsEndCraftSprite(ShownSprite())) processTimer->StartTimer();
}

void FlagUseCounter::TrySetOutputResourse(Resource res, int32_t count) {
    if (_output) _output->SetResourse(std::move(res), count);
}

void FlagUseCounter::AddExistResourse() {
    for (auto& s : EndCraftSprites)
        if (s) ILevelServices::Current()->AddExistResourse(s);
}

// The first pass puts the work off, before anything is dropped, if the level knows none of the raw
// ingredients. A later pass goes ahead regardless and drops whatever is still lacking.
bool FlagUseCounter::LevelStart(bool isFirstTime) {
    if (isFirstTime) {
        bool anyKnown = std::any_of(Resourses.begin(), Resourses.end(), [](const Resource& r) {
            return ILevelServices::Current()->IsExistResourse(r);
        });
        if (!anyKnown) return true;
    }
    // Dropping comes before registering, or clients could order products the level cannot supply.
    FindExistResourses();
    AddExistResourse();
    return false;
}

void FlagUseCounter::FindExistResourses() {
    for (auto& raw : Resourses) {
        if (!raw || ILevelServices::Current()->IsExistResourse(raw)) continue;
        // A lacking "3_cheese" gives the code "3" and so clears a finished "123_sandwich". Only
        // EndCraftSprites changes; the table built in Awake keeps its entries, so the combination
        // can still be laid but no longer counts as finished.
        std::string_view missing = CraftCodeOf(raw->name());
        for (auto& s : EndCraftSprites)
            if (s && CraftCodeOf(s->name()).find(missing) != std::string_view::npos) s = nullptr;
    }
}

}  // namespace game

/*
 * Builds the level map from the profile, pages through its screens and shows hints on locked
 * levels. Awake fixes the level counts for the edition, sets up the buttons and works out the
 * lowest open level of the story and extra groups; Start relies on that result to choose the first
 * screen. SetLevelScreen moves the strip and switches its contents, at once from Start and behind
 * a fade from ChangeLevelScreen. Two routine handles keep a second page change or swipe watch from
 * starting over a running one. Hover callbacks on the level buttons share a single bubble.
 */
#include "game/shell/CMapScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/progress/AwardController.h"
#include "game/progress/LevelDescription.h"
#include "game/progress/ProfileManager.h"
#include "game/publisher/MvController.h"
#include "game/shell/GameController.h"
#include "game/shell/LevelButton.h"
#include "game/shell/PlayButton.h"
#include "game/shell/SceneManager.h"
#include "game/sound/CSoundManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

namespace {
constexpr int32_t kStoryLevels = 60;
constexpr int32_t kLevelsPerSetting = 10;
constexpr int32_t kFirstChallenge = 61;
constexpr int32_t kSettings = 6;
// Several prerequisites share one int32_t as digits in this base: 100020 is 10 * 10000 + 20, so it
// asks for levels 20 and 10. Level numbers must stay below 10000 to fit a digit.
constexpr int32_t kPackBase = 10000;
// Outside the collector's edition the map ends with the fifth setting.
constexpr int32_t kStandardEditionLevels = 50;
// Screens count from 0, so 4 is the fifth one, matching 50 levels at ten to a screen.
constexpr int32_t kStandardEditionScreenMax = 4;
// Levels whose first star unlocks the cartoon replays "cartoon_1" to "cartoon_8".
constexpr int32_t kCartoonLevels[] = {0, 1, 10, 20, 30, 40, 50, 50, 60};
// The length of each half of the fade, to black and back again.
constexpr double kFadeSeconds = 0.25;
constexpr double kSwipeMaxSeconds = 1.0;
// Compared with the squared distance, so a swipe has to cover at least 10 units.
constexpr float kSwipeMinSquared = 100;
constexpr float kSwipeMinHorizontal = 0.7f;

// Entry n needs level first + n - 1 of its group; entry 1 is the group's
// first level, open from the start.
std::vector<int32_t> Chain(int32_t first, int32_t entries) {
    std::vector<int32_t> table(static_cast<size_t>(entries), 0);
    // Entry 1 names its own level, which AllPreviousDone reads as having no prerequisite.
    // Chain(101, 19) gives entry 2 the value 101, entry 3 the value 102 and entry 18 the value
    // 117. Entry 0 belongs to no level and stays 0.
    for (int32_t n = 1; n < entries; ++n) table[static_cast<size_t>(n)] = n == 1 ? first : first + n - 2;
    return table;
}

std::string LevelName(int32_t i) {
    return "level_" + std::to_string(i);
}
}  // namespace

std::vector<int32_t> CMapScene::DefaultStandartActivators() {
    std::vector<int32_t> table = Chain(1, 100);
    // Replaces the plain chain for the challenges: entry 61 becomes 10, entry 62 becomes 20, and
    // so on up to entry 66 with 60.
    for (int32_t s = 0; s < kSettings; ++s)
        table[static_cast<size_t>(kFirstChallenge + s)] = (s + 1) * kLevelsPerSetting;
    // The numbers above the six challenges have no levels: no prerequisite.
    for (int32_t n = kFirstChallenge + kSettings; n < 100; ++n) table[static_cast<size_t>(n)] = n;
    return table;
}

std::vector<int32_t> CMapScene::DefaultExtraActivators() {
    return Chain(101, 19);
}

std::vector<int32_t> CMapScene::DefaultCollectionsActivators() {
    return Chain(1001, 16);
}

int32_t CMapScene::GetPreviousIndex(int32_t i) const {
    const std::vector<int32_t>& table =
        i <= 99 ? standartLevelActivators : (i <= 199 ? extraLevelActivators : collectionsLevelActivators);
    // The last two digits index the group's table, so 5, 105 and 1005 all read entry 5 of their
    // own table. The tables are reflected fields and may be shorter than the group; with the
    // default 19 entries, level 119 misses the table and falls back to 118.
    const int32_t entry = i % 100;
    if (entry >= 0 && entry < static_cast<int32_t>(table.size())) return table[static_cast<size_t>(entry)];
    // Not in the table: the level before it, the group's first level open.
    return entry <= 1 ? i : i - 1;
}

bool CMapScene::IsLevelDone(int32_t i) {
    return ProfileManager::GetStar1(i) || ProfileManager::GetStar2Value(i) > 0;
}

bool CMapScene::AllPreviousDone(int32_t i) const {
    int32_t p = GetPreviousIndex(i);
    // A level that names itself, or a value below 1, means there is nothing to finish first.
    if (p == i || p < 1) return true;
    // Takes the lowest digit first and drops it by division. One unfinished level is enough to
    // refuse; a digit of 0 asks for nothing.
    for (; p > 0; p /= kPackBase) {
        const int32_t level = p % kPackBase;
        if (level > 0 && !IsLevelDone(level)) return false;
    }
    return true;
}

std::string CMapScene::PrerequisiteNames(int32_t packed) {
    std::string names;
    // Walks the digits in the same order as AllPreviousDone, so 100020 lists the name of level 20
    // before that of level 10. A value of 0 gives an empty string.
    for (int32_t p = packed; p > 0; p /= kPackBase) {
        if (p % kPackBase == 0) continue;
        const std::string name = TextReplaceController::GetShortLevelName(p % kPackBase);
        names = names.empty() ? name : names + ", " + name;
    }
    return names;
}

int32_t CMapScene::ScreenOfLevel(int32_t l) {
    // Subtracting 1 first keeps the tenth level on its own screen: 10 gives 0, 11 gives 1 and 60
    // gives 5. Challenges map straight across, 61 to screen 0 and 66 to screen 5.
    return l > kStoryLevels ? l - kFirstChallenge : (l - 1) / kLevelsPerSetting;
}

int CMapScene::SwipeDirection(engine::Vec2 start, engine::Vec2 end, double seconds) {
    if (seconds > kSwipeMaxSeconds) return 0;
    const engine::Vec2 d = end - start;
    const float squared = d.x * d.x + d.y * d.y;
    if (squared < kSwipeMinSquared) return 0;
    const float length = std::sqrt(squared);
    const float x = length > 0.00001f ? d.x / length : 0;
    // x is the horizontal share of the unit direction. A move of (8, 6) has length 10 and a share
    // of 0.8, so it counts; (7, 8) has about 0.66 and is dropped as too steep.
    if (std::fabs(x) < kSwipeMinHorizontal) return 0;
    // A finger moving right pulls the previous setting in.
    return x > 0 ? -1 : 1;
}

engine::GameObject* CMapScene::Holder(const std::string& name) const {
    return Move ? Move->FindChild(name) : nullptr;
}

void CMapScene::Awake() {
    // Has to come first in Awake, because the counts and ScreenMax bound the setup below. In the
    // collector's edition the values already in the fields stand.
    if (!GameController::isCollectorMode()) {
        ScreenMax = kStandardEditionScreenMax;
        debug_levels_count = kStandardEditionLevels;
    }
    // With every level done the play button stays on the last level.
    lastLevels = {debug_levels_count, 100 + extra_levels_count, 1000 + collections_levels_count};
    InstantiateButtons("StandartLevels", debug_levels_count, 0);
    InstantiateButtons("ExtraLevels", extra_levels_count, 100);
    engine::GameObject* play = gameObject()->FindDescendant("PlayButton", true);
    // Waits until both groups are set up, since the story pass may replace lastLevels[0] with the
    // lowest open level.
    if (auto* button = play ? play->GetComponent<PlayButton>() : nullptr)
        button->SetTargetLevel(lastLevels[0], Move.get());
}

void CMapScene::InstantiateButtons(const std::string& holderName, int32_t count, int32_t shift) {
    engine::GameObject* holder = Holder(holderName);
    if (!holder) {
        engine::Log::Warning(gameObject()->name() + " has no " + holderName);
        return;
    }
    // InitLevelButton overwrites this with each open, unfinished level it meets; 0 at the end
    // means there was none, and the group's pointer is hidden.
    int32_t openLevel = 0;
    // Every challenge on the strip's screens is set up, whatever the edition's
    // count; they go first so that an open story level, lower, takes the pointer.
    int32_t last = shift + count;
    if (shift == 0) {
        for (int32_t s = ScreenMax; s >= 0; --s) InitLevelButton(holder, kFirstChallenge + s, openLevel);
        last = std::min(count, kStoryLevels);
    }
    // With levels 1 to 12 done and 61 unfinished, the challenge pass leaves openLevel at 61, as 61
    // needs only level 10; this loop then reaches 13 and overwrites it. Once no story level is
    // open, the pointer stays on the lowest open challenge.
    for (int32_t i = last; i > shift; --i) InitLevelButton(holder, i, openLevel);
    if (engine::GameObject* pointer = holder->FindChild("pointer")) pointer->SetActive(openLevel != 0);
    if (openLevel == 0) return;
    lastLevels[openLevel < 100 ? 0 : (openLevel < 200 ? 1 : 2)] = openLevel;
    if (shift == 0) pointerLevel_ = openLevel;
}

void CMapScene::InitLevelButton(engine::GameObject* holder, int32_t i, int32_t& openLevel) {
    engine::GameObject* object = holder->FindChild(LevelName(i));
    auto* button = object ? object->GetComponent<LevelButton>() : nullptr;
    if (!button) return;
    engine::GameObject* descriptionObject = gameObject()->FindDescendant("LevelDescription", true);
    engine::Ref<LevelDescription> description =
        descriptionObject ? descriptionObject->GetComponent<LevelDescription>() : nullptr;
    const int stars =
        button->InitButton(i, [description](const std::string& name, const std::string& cartoon) {
            if (description) description->Show(name, cartoon);
        });
    const bool shipped = engine::SceneManager::Exists(LevelName(i));
    // Stars already earned keep a level open without another look at its prerequisites. Map cheats
    // open the other shipped levels too, but do not by themselves move the pointer.
    bool open = shipped && (stars > 0 || GameController::isMapCheats());
    if (shipped && stars == 0 && AllPreviousDone(i)) {
        // The loops run downward, so the lowest open level keeps the pointer.
        openLevel = i;
        if (engine::GameObject* pointer = holder->FindChild("pointer")) {
            auto* to = pointer->rectTransform();
            auto* from = object->rectTransform();
            if (to && from) to->SetAnchoredPosition(from->anchoredPosition());
        }
        open = true;
    }
    button->SetInteractable(open);
    auto* trigger = object->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
    const int32_t previous = GetPreviousIndex(i);
    // The callbacks hold checked references and do nothing once the scene or the button is gone.
    // The prerequisites are captured by value, so they are the ones in force at setup.
    engine::Ref<CMapScene> self(this);
    engine::Ref<engine::GameObject> ref(object);
    trigger->onPointerEnter.Add([self, ref, previous, shipped](const engine::PointerEventData&) {
        if (!self || !ref) return;
        if (!shipped)
            self->PlaceBubble(ref.get(), TextReplaceController::GetText("MapComingSoon"));
        else
            self->ShowBubbleNamedButton(ref.get(), previous);
    });
    trigger->onPointerExit.Add([self](const engine::PointerEventData&) {
        if (self) self->HideBubble();
    });
}

void CMapScene::Start() {
    if (!GameController::isMapCheats()) ShowCartoonButtons();
    const int32_t L = lastLevels[0];
    // Needs the lastLevels and pointerLevel_ that Awake has filled in, both for the choice of
    // screen and for the pointer's visibility.
    SetLevelScreen(ScreenOfLevel(L));
    engine::Ref<CMapScene> self(this);
    if (LeftButton)
        LeftButton->onClick.Add([self] {
            if (self) self->ChangeLevelScreen(-1);
        });
    if (RightButton)
        RightButton->onClick.Add([self] {
            if (self) self->ChangeLevelScreen(1);
        });
    // Tests the level to play next, so each visit to the map asks again while that is still 5 or
    // 41.
    if (L == 5 || L == 41) mvsdkInterface::MvController::RequestReviewFlow();
    CountAwards();
}

void CMapScene::ShowCartoonButtons() {
    // Numbering starts at 1 and entry 0 of the table is a filler. Button 3 needs the first star of
    // level 20; buttons 6 and 7 both open with level 50.
    for (int n = 1; n <= 8; ++n)
        if (engine::GameObject* button = gameObject()->FindDescendant("cartoon_" + std::to_string(n), true))
            button->SetActive(ProfileManager::GetStar1(kCartoonLevels[n]));
}

void CMapScene::CountAwards() {
    for (int32_t level = 1; level <= debug_levels_count; ++level) {
        // Level 17 counts towards setting (17 - 1) / 10 + 1 = 2. Levels above 60 belong to no
        // setting's award here, but their hearts still count below.
        if (level <= kStoryLevels && ProfileManager::GetStar3(level))
            AwardController::AddProgress("ach_Setting_" + std::to_string((level - 1) / kLevelsPerSetting + 1),
                                         1);
        if (ProfileManager::GetHeart(level)) AwardController::AddProgress("golden_hearth", 1);
    }
    int32_t upgrades = 0;
    for (int s = 0; s < kSettings; ++s)
        upgrades += ProfileManager::GetProperty("UpgradsOnSetting_" + std::to_string(s));
    AwardController::AddProgress("price_tag", upgrades);
    AwardController::SetResults();
    ProfileManager::SaveProfile();
}

void CMapScene::SetLevelScreen(int32_t s) {
    engine::GameObject* backgrounds = Holder("BG");
    if (backgrounds)
        for (engine::GameObject* bg : backgrounds->children()) bg->SetActive(false);
    s = std::clamp(s, 0, ScreenMax);
    CurrentLevelScreen = s;
    if (Move) {
        // The strip moves left as the setting number grows: with the default values, screen 2 puts
        // it at 4800 - 1920 * 2 = 960.
        if (auto* rect = Move->rectTransform())
            rect->SetAnchoredPosition({FirstScreenX - ScreenStep * static_cast<float>(s), 0});
        else
            Move->transform().SetLocalPosition({FirstScreenX - ScreenStep * static_cast<float>(s), 0, 0});
    }
    if (backgrounds && s < backgrounds->childCount()) backgrounds->GetChild(s)->SetActive(true);
    if (engine::GameObject* holder = Holder("StandartLevels")) {
        for (int32_t n = 1; n <= debug_levels_count; ++n)
            if (engine::GameObject* b = holder->FindChild(LevelName(n)))
                b->SetActive((n - 1) / kLevelsPerSetting == s);
        // Must follow the story loop. When debug_levels_count goes beyond 60, that loop also
        // visits the challenges and works out page 6 for 61 to 66, which hides them on screens 0
        // to 5; this one then shows the right one again.
        for (int32_t c = 0; c < kSettings; ++c)
            if (engine::GameObject* b = holder->FindChild(LevelName(kFirstChallenge + c)))
                b->SetActive(c == s);
        // The pointer is a child of the holder and not of a level button, so it has to be hidden
        // separately when its level is on another screen.
        if (engine::GameObject* pointer = holder->FindChild("pointer"))
            pointer->SetActive(pointerLevel_ > 0 && ScreenOfLevel(pointerLevel_) == s);
    }
    if (LeftButton) LeftButton->gameObject()->SetActive(s > 0);
    if (RightButton) RightButton->gameObject()->SetActive(s < ScreenMax);
}

void CMapScene::ChangeLevelScreen(int32_t delta) {
    // Requests made during a fade are dropped, not queued, so CurrentLevelScreen cannot change
    // under a running animation.
    if (change_.running()) return;
    change_ = StartRoutine(AnimationLevelScreenChange(CurrentLevelScreen + delta));
}

engine::Routine CMapScene::AnimationLevelScreenChange(int32_t target) {
    target = std::clamp(target, 0, ScreenMax);
    // The target is clamped before this comparison, so paging past either end stops here without a
    // fade.
    if (target == CurrentLevelScreen) co_return;
    auto setAlpha = [this](double a) {
        if (BlackScreen) BlackScreen->color.a = static_cast<float>(a);
    };
    if (BlackScreen) BlackScreen->gameObject()->SetActive(true);
    // With t going from -1 to 0, the alpha 1 - t * t climbs from 0 through 0.75 at the halfway
    // point towards 1. The second loop uses the same curve from 0 to 1 to bring the picture back.
    for (double t = -1; t < 0; t += engine::Time::deltaTime() / kFadeSeconds) {
        setAlpha(1 - t * t);
        co_await engine::NextFrame();
    }
    // The loop ends before it sets full black, so that is done here. A frame passes on either side
    // of SetLevelScreen to keep the switch covered.
    setAlpha(1);
    co_await engine::NextFrame();
    SetLevelScreen(target);
    co_await engine::NextFrame();
    for (double t = 0; t < 1; t += engine::Time::deltaTime() / kFadeSeconds) {
        setAlpha(1 - t * t);
        co_await engine::NextFrame();
    }
    // The alpha is reset and the image switched off with no frame between them, so this full black
    // is not seen.
    setAlpha(1);
    if (BlackScreen) BlackScreen->gameObject()->SetActive(false);
}

void CMapScene::Update() {
    BobPointer();
    // Swipes count only while the map panel is on top and, by the next check, the story screens
    // are showing; the extra levels are not paged. The pointer nods regardless of both.
    if (!MapPanel || !MapPanel->IsCurrent()) return;
    if (engine::GameObject* story = Holder("StandartLevels"); !story || !story->activeSelf()) return;
    if (change_.running() || swipe_.running()) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    swipe_ = StartRoutine(WatchSwipe(engine::Input::mousePosition(), engine::Time::unscaledTime()));
}

void CMapScene::BobPointer() {
    // The pointer's arrow nods over the next level, a little over once a second.
    engine::GameObject* holder = Holder("StandartLevels");
    engine::GameObject* pointer = holder ? holder->FindChild("pointer") : nullptr;
    if (!pointer || !pointer->activeInHierarchy() || pointer->childCount() == 0) return;
    auto* arrow = pointer->GetChild(0)->rectTransform();
    if (!arrow) return;
    // The rest height is read once, before the first offset is applied. Reading it anew each frame
    // would add the offsets up and let the arrow drift.
    if (!pointerRest_) pointerRest_ = arrow->anchoredPosition().y;
    arrow->SetAnchoredPosition({arrow->anchoredPosition().x,
                                *pointerRest_ + 10 * static_cast<float>(std::sin(engine::Time::time() * 7))});
}

engine::Routine CMapScene::WatchSwipe(engine::Vec2 start, double startTime) {
    while (engine::Input::GetMouseButton(0)) co_await engine::NextFrame();
    // Runs once the button is up, with the release position as the end point. Both times are
    // unscaled, so a changed game speed does not alter the one-second limit.
    const int direction =
        SwipeDirection(start, engine::Input::mousePosition(), engine::Time::unscaledTime() - startTime);
    if (direction != 0) ChangeLevelScreen(direction);
}

void CMapScene::MoveTo(engine::GameObject* button) {
    if (!button) return;
    CSoundManager::StartButtonSound(bonusLevelMove);
    // The button's object name doubles as the scene name, as in "level_12".
    if (SceneManager::Instance) SceneManager::Instance->MoveToScene(button->name(), false);
}

void CMapScene::ShowExtraLevels(bool show) {
    HideBubble();
    engine::GameObject* extras = Holder("ExtraLevels");
    engine::GameObject* story = Holder("StandartLevels");
    if (!extras || !story) return;
    // The holder moves with the strip, so its own x has to cancel the strip's. On screen 2 the
    // strip stands at 960 and the holder goes to 1920 * 2 - 4800 = -960, which adds up to 0.
    extras->SetActive(show);
    story->SetActive(!show);
    // The holder is not paged: it stands in front of whichever screen shows.
    if (auto* rect = extras->rectTransform())
        rect->SetAnchoredPosition(
            {ScreenStep * static_cast<float>(CurrentLevelScreen) - FirstScreenX, rect->anchoredPosition().y});
    if (LeftButton) LeftButton->gameObject()->SetActive(!show && CurrentLevelScreen > 0);
    if (RightButton) RightButton->gameObject()->SetActive(!show && CurrentLevelScreen < ScreenMax);
    if (engine::GameObject* play = gameObject()->FindDescendant("PlayButton", true)) play->SetActive(!show);
    // Exactly one of the two toggles is active: "StoryButton" while the extras show,
    // "ExtrasButton" otherwise.
    for (const char* name : {"ExtrasButton", "StoryButton"})
        if (engine::GameObject* toggle = gameObject()->FindDescendant(name, true))
            toggle->SetActive((std::string(name) == "StoryButton") == show);
}

void CMapScene::PlayLastLevel() {
    // Presses the level's own button, so whatever is bound to its click runs here as well. A
    // missing or locked button makes this do nothing.
    engine::GameObject* target = Move ? Move->FindDescendant(LevelName(lastLevels[0]), true) : nullptr;
    auto* button = target ? target->GetComponent<engine::Button>() : nullptr;
    if (button && button->interactable) button->onClick.Invoke();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): scene data calls it; operations take values
void CMapScene::SetAfterCartooneScene(std::string name) {
    ProfileManager::SetString("AfterCartooneScene", name);
}

void CMapScene::PlaceBubble(engine::GameObject* button, const std::string& text) {
    if (!bubble) return;
    if (auto* to = bubble->rectTransform()) {
        // The button's position is relative to its holder, so the holder's own offset is added to
        // reach the strip's coordinates. Without a button the bubble goes to the strip's origin,
        // as ShowBubble uses it.
        auto* from = button ? button->rectTransform() : nullptr;
        // The bubble lives beside the holders, on the strip's own level.
        to->SetAnchoredPosition(from ? from->anchoredPosition() +
                                           button->parent()->rectTransform()->anchoredPosition()
                                     : engine::Vec2{});
    }
    bubble->transform().SetLocalScale({1, 1, 1});
    if (auto* label = bubble->GetComponentInChildren<engine::Text>(true)) label->text = text;
    bubble->SetActive(true);
}

void CMapScene::ShowBubble(std::string key) {
    PlaceBubble(nullptr, TextReplaceController::GetText(std::move(key)));
}

void CMapScene::ShowBubbleNamedButton(engine::GameObject* button, int32_t openLevel) {
    auto* levelButton = button ? button->GetComponent<engine::Button>() : nullptr;
    // Looked up at hover time: an open level needs no hint. The openLevel parameter is the packed
    // value from GetPreviousIndex, so the text can name several levels.
    if (!levelButton || levelButton->interactable) return;
    PlaceBubble(button,
                TextReplaceController::GetTextWithParameter("openAfterLevel", PrerequisiteNames(openLevel)));
}

void CMapScene::HideBubble() {
    if (bubble) bubble->SetActive(false);
}

void CMapScene::HideGoldStarBubble() {
    if (engine::GameObject* star = gameObject()->FindDescendant("gold_star_buble", true))
        star->SetActive(false);
}

void CMapScene::Quit() {
    engine::App::Quit();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::CMapScene)

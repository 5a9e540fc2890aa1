/*
 * Drives a level on two routines. Awake starts TimeCycle, which waits a frame so that StartLevel,
 * begun in Start, can choose the side panel, apply upgrades and collect the objects. TimeCycle
 * then starts the objects, waits for the interface, runs tutorial clients before the regular
 * queues, counts the clock down and ends in SetLevelComplete once the last client has left. Those
 * waits depend on InGameClientCount, which this code resets and reads. Money, hearts and chain
 * bonuses arrive through separate calls and meet in the final score.
 */
#include "game/level/LevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/common/AwardProgress.h"
#include "game/common/CurrentGame.h"
#include "game/common/LevelNumbers.h"
#include "game/common/ProfileValues.h"
#include "game/common/ShellHooks.h"
#include "game/hooks/PublisherHooks.h"
#include "game/level/ILevelResult.h"
#include "game/level/IUpgradable.h"
#include "game/level/IncomeText.h"
#include "game/level/visits/ClientQueue.h"
#include "game/level/visits/HardTutorialClientQueue.h"
#include "game/objects/FlagUseCounter.h"
#include "game/objects/Inventory.h"
#include "game/objects/WorkerController.h"
#include "game/text/TextReplaceController.h"

namespace game {

namespace {
// How far the level's objects move toward the camera while the pre-level screens are up.
constexpr float kHiddenDepth = 1000;
constexpr int kFoodBonus = 5;
constexpr int kMoneyBonus = 10;

// The shift is relative, so it must be undone by an equal opposite one: -1000 when the objects are
// listed, +1000 when they are shown.
void MoveDepth(engine::GameObject& obj, float dz) {
    engine::Transform& t = obj.transform();
    t.SetPosition(t.position() + engine::Vec3{0, 0, dz});
}

// The "closed" sign of each layout of the interface (it hangs over the
// clock, whose time is up, in the side panel and in the top strip).
void ShowClosedSignboards(engine::GameObject& obj) {
    for (engine::GameObject* child : obj.children()) {
        if (child->name() == "ClosedSignboard") child->SetActive(true);
        ShowClosedSignboards(*child);
    }
}
}  // namespace

// The level's objects reach the running level through ILevelServices.
[[maybe_unused]] static const bool levelControllerServesObjects = [] {
    ILevelServices::current = []() -> ILevelServices* { return LevelController::Instance.get(); };
    return true;
}();

void LevelController::Awake() {
    InGameClientCount = 0;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->worldCamera = engine::Camera::main();
    LevelObjectsList.clear();
    Instance = this;
    heartCount = 0;
    if (HeartBar) HeartBar->fillAmount = 0;
    // StopAllRoutines must come before StartRoutine, or it would end the new clock too.
    // AllLevelTime is passed by value, so changing it later does not alter a clock already
    // running.
    StopAllRoutines();
    StartRoutine(TimeCycle(AllLevelTime));
}

void LevelController::Start() {
    StartRoutine(StartLevel());
}

void LevelController::Update() {
    BonusFoodTimeLeft -= engine::Time::deltaTime();
    BonusMoneyTimeLeft -= engine::Time::deltaTime();
}

engine::Routine LevelController::StartLevel() {
    const bool square = CurrentGame::isSquareScreen;
    // Both holders are switched before ComponentHolder is redirected below; after that, the wide
    // panel could no longer be reached through it.
    if (ComponentHolder) ComponentHolder->SetActive(!square);
    if (SecondComponentHolder) SecondComponentHolder->SetActive(square);
    if (square) {
        ComponentHolder = SecondComponentHolder;
        LevelText = SecondLevelText;
    }
    if (ComponentHolder) {
        if (auto* bar = ComponentHolder->GetComponentInChildren<game::MoneyBar>(true)) {
            // The settings are copied before the MoneyBar reference moves to the panel's bar, as
            // the configured thresholds would be out of reach afterwards. If both are the same
            // bar, the copy does nothing.
            if (MoneyBar) bar->CopySettingsFrom(*MoneyBar);
            MoneyBar = bar;
        }
        auto imageAt = [&](const char* path) -> engine::Image* {
            engine::GameObject* o = ComponentHolder->Find(path);
            return o ? o->GetComponentInChildren<engine::Image>(true) : nullptr;
        };
        HeartBar = imageAt("HeartBar/Bar");
        TimeBar = imageAt("TopPanel/TimeBG/TimeBar");
        TimeArrow = ComponentHolder->Find("TopPanel/TimeBG/Arrow");
    }
    if (LevelText) LevelText->text = TextReplaceController::GetLevelName(CurrentGame::LevelNumber);
    StartUpgrade();
    AddAllObjects();
    mvsdkInterface::PublisherHooks::LevelEventsIntreface->OnLevelStartEvent();
    co_await engine::Seconds(0.01);
}

engine::Routine LevelController::TimeCycle(float allLevelTime) {
    float time = allLevelTime;
    // LevelObjectsList is still empty here: Awake has just cleared it, and StartLevel fills it
    // from Start. Without this wait, no object would get OnLevelStart.
    co_await engine::NextFrame();
    for (auto& obj : LevelObjectsList)
        if (obj) obj->OnLevelStart();

    engine::GameObject* panel = gameObject()->FindDescendant("InterfacePanel");
    if (!panel) engine::Log::Warning(gameObject()->name() + " has no InterfacePanel; the level waits");
    // The clock and the clients wait for the interface to be active, so time spent on the screens
    // before the level costs the player nothing.
    co_await engine::Until([panel] { return panel && panel->activeInHierarchy(); });

    // The resource counters in two passes: a counter whose ingredients no
    // one has registered yet waits until the others have registered theirs.
    std::vector<FlagUseCounter*> postponed;
    for (FlagUseCounter* counter : engine::ComponentsInScenes<FlagUseCounter>())
        if (counter->LevelStart(true)) postponed.push_back(counter);
    for (FlagUseCounter* counter : postponed) counter->LevelStart(false);
    if (auto* inventory = gameObject()->GetComponentInChildren<Inventory>(true)) inventory->LevelStart();

    // With hints on, the tutorial clients come first, one at a time, each
    // served completely before the next; the tray keeps its items meanwhile.
    if (ProfileValues::CommonProperty("isShowHint") != 0) {
        Inventory::IsRemovable = false;
        for (HardTutorialClientQueue* tutorial : engine::ComponentsInScenes<HardTutorialClientQueue>()) {
            engine::Ref<HardTutorialClientQueue> queue(tutorial);
            queue->LevelStart();
            const int n = queue ? queue->GetClientsCount() : 0;
            for (int i = 0; i < n; ++i) {
                // Two waits follow one client through: in, then out. Waiting only for 0 would pass
                // at once, as the level is empty before the client arrives.
                co_await engine::Until([this] { return InGameClientCount >= 1; });
                co_await engine::Until([this] { return InGameClientCount <= 0; });
            }
        }
    }
    // Once the regular queues start, the player may throw items away.
    Inventory::IsRemovable = true;
    for (ClientQueue* queue : engine::ComponentsInScenes<ClientQueue>()) queue->LevelStart();

    while (time > 0) {
        time -= engine::Time::deltaTime();
        // With 45 of 180 seconds left, fill is 0.25 and the arrow stands at 90 degrees.
        const float fill = allLevelTime > 0 ? time / allLevelTime : 0.f;
        if (TimeBar) TimeBar->fillAmount = fill;
        if (TimeArrow) TimeArrow->transform().SetLocalEulerAngles({0, 0, fill * 360});
        co_await engine::NextFrame();
    }

    ShowClosedSignboards(*gameObject());
    // Closing is flagged before the wait, so that code reading IsEndLevel can tell while the
    // remaining clients are still inside.
    IsEndLevel = true;
    co_await engine::While([this] { return InGameClientCount > 0; });
    SetLevelComplete();
}

void LevelController::AddExistResourse(const Resource& resourse) {
    if (!resourse || IsExistResourse(resourse)) return;
    ExistResourse.push_back(resourse);
}

bool LevelController::IsExistResourse(const Resource& resourse) const {
    if (!resourse) return false;
    return std::find(ExistResourse.begin(), ExistResourse.end(), resourse) != ExistResourse.end();
}

bool LevelController::AddResource(const Resource& res, int count) {
    return Inventory::ChangeInventoryObject(res, count);
}

int LevelController::GetResourceCount(const Resource& res) const {
    return Inventory::GetResourceCount(res);
}

InteractableObject* LevelController::GetObjectByPlacePos(const Point* place_pos) const {
    for (const auto& obj : LevelObjectsList) {
        if (!obj) continue;
        auto* station = obj->gameObject()->GetComponentInChildren<WorkerController>(true);
        if (station && station->PlacePos == place_pos) return obj.get();
    }
    return nullptr;
}

int LevelController::GetObjectCount(const std::string& _name) const {
    return static_cast<int>(std::count_if(LevelObjectsList.begin(), LevelObjectsList.end(),
                                          [&](const auto& o) { return o && o->Name == _name; }));
}

void LevelController::AddAllObjects() {
    for (InteractableObject* obj : engine::ComponentsInScenes<InteractableObject>()) {
        LevelObjectsList.emplace_back(obj);
        MoveDepth(*obj->gameObject(), -kHiddenDepth);
    }
}

void LevelController::ActivateAllObjects() {
    // Each call adds 1000 again, so exactly one call has to follow AddAllObjects.
    for (auto& obj : LevelObjectsList)
        if (obj) MoveDepth(*obj->gameObject(), kHiddenDepth);
}

void LevelController::StartUpgrade() {
    for (IUpgradable* upgradable : engine::ComponentsInScenes<IUpgradable>()) upgradable->Upgrade();
}

void LevelController::AddMoney(const std::string& text, int count, engine::Vec3 position) {
    // The bar only books the amount here; its display catches up in later fixed steps. The text is
    // asked for even when there is no bar.
    if (MoneyBar) MoneyBar->AddMoney(count);
    ShowIncom(text, "+" + std::to_string(count), false, position);
}

void LevelController::AddBonus(const std::string& text, engine::Vec3 position) {
    heartCount += 1;
    // With the default maximum of 5, three hearts fill 3 / 5 = 0.6 of the bar. The casts avoid
    // integer division, which would give 0 until the bar was full, and a maximum of 0 leaves the
    // bar alone.
    if (HeartBar && MaxHeartCount > 0)
        HeartBar->fillAmount =
            std::clamp(static_cast<float>(heartCount) / static_cast<float>(MaxHeartCount), 0.f, 1.f);
    ShowIncom(text, "+", true, position);
}

void LevelController::ShowIncom(const std::string& leftText, const std::string& mainText, bool isHart,
                                engine::Vec3 pos) {
    if (!IncomeTextTemplate) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(*IncomeTextTemplate, MessageHolder.get());
    copy->SetActive(true);
    auto* income = copy->GetComponent<IncomeText>();
    if (!income) {
        engine::Log::Warning(gameObject()->name() + " IncomeTextTemplate has no IncomeText");
        engine::GameObject::Destroy(copy);
        return;
    }
    // The routine is started on the copy, not on this controller, so it belongs to the text it
    // moves. leftText is a key and is translated here; mainText is passed as given.
    income->StartRoutine(
        income->Show(TextReplaceController::GetTextByKey(leftText), mainText, isHart, pos.XY()));
}

void LevelController::CheckFoodBonus(const std::string& text, engine::Vec3 position) {
    // The window restarts on every delivery, paid or not. With 10 seconds, deliveries at 0, 8 and
    // 17 pay nothing, 5 and 5, since the second finds 2 seconds left and the third 1.
    if (BonusFoodTimeLeft > 0) AddMoney(text, kFoodBonus, position);
    BonusFoodTimeLeft = BonusFoodTime;
}

void LevelController::CheckMoneyBonus(const std::string& text, engine::Vec3 position) {
    if (BonusMoneyTimeLeft > 0) {
        AddMoney(text, kMoneyBonus, position);
        AwardProgress::Add("money", 1);
    }
    BonusMoneyTimeLeft = BonusMoneyTime;
}

void LevelController::SetLevelComplete() {
    IsEndLevel = true;
    std::array<int, 4> stars = MoneyBar ? MoneyBar->GetStarsProgres() : std::array<int, 4>{0, 0, 0, 0};
    int sum = 0;
    // Summed before stars[3] takes the heart score, so only money counts toward the stars.
    // Progress of 100, 50 and 0 gives 150, and 150 / 100 is 1 whole star.
    for (int s : stars) sum += s;
    const float heartFill = HeartBar ? HeartBar->fillAmount : 0.f;
    // A full bar gives 101 and 0.8 gives 80, so a complete set of hearts stands above 100.
    stars[3] = static_cast<int>(std::floor(heartFill * 101));
    const int money = MoneyBar ? MoneyBar->MoneyCount : 0;
    // The result panel below the controller shows the stars, the heart score
    // and the money, stores the best of them and pays the upgrade money.
    const int level = CurrentGame::LevelNumber;
    // Read before Show so that the difference afterwards is what this level won; it is 0 if no
    // result panel is found.
    const int upgradeMoneyBefore = ProfileValues::Property("UpgradeMoney");
    if (auto* result = gameObject()->GetComponentInChildren<ILevelResult>(true))
        result->Show(money, stars, LevelNumbers::KindOf(level) == LevelNumbers::LevelKind::Story);
    LastOutcome = LevelOutcome{level, money, stars, sum / 100, heartFill >= 1};
    LastOutcome->upgradeMoneyWon = ProfileValues::Property("UpgradeMoney") - upgradeMoneyBefore;
    for (int i = 0; i < ILevelResult::StarsCount; ++i)
        LastOutcome->stored[i] = ProfileValues::StarValue(i, level);
    mvsdkInterface::PublisherHooks::LevelEventsIntreface->OnEndLevelEvent(heartFill >= 1, sum / 100, money);
}

void LevelController::MoveToNextScene() {
    ProfileValues::SetString("AfterCartooneScene", "MapScene");
    // The next scene is worked out now and captured by value, so the callback needs nothing from
    // this controller, even if it is gone by then.
    mvsdkInterface::PublisherHooks::LevelEventsIntreface->OnMoveToNextScene([next = GetNextScene()] {
        ShellHooks::MoveToScene(next, false);  // through the loading scene
    });
}

}  // namespace game

THC_REGISTER_COMPONENT(game::LevelController)

/*
 * Counts award progress per scene and turns it into stored totals, announcements and sliding
 * panels. Reports arrive through the AwardProgress hooks and land in LevelAwards, which has a slot
 * for each loaded award and goes back to zero after a scene load. At the end of a level the stored
 * totals are added to the table, the table is compared with the profile, and only then is it
 * written back. The controller outlives its scene, so it looks for the panel again after each
 * load.
 */
#include "game/progress/AwardController.h"

#include <algorithm>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/AwardProgress.h"
#include "game/common/CurrentGame.h"
#include "game/hooks/PublisherHooks.h"
#include "game/progress/Achivment.h"
#include "game/progress/ProfileManager.h"

namespace game {

namespace {
// How many frames after a scene load the panel is looked for.
constexpr int kPanelSearchFrames = 10;
// A short pause between one panel's appearance and the next.
constexpr double kPanelGap = 0.05;
const std::vector<Award> kNoAwards;
}  // namespace

// Play reports its progress through AwardProgress.
[[maybe_unused]] static const bool awardControllerCountsProgress = [] {
    AwardProgress::count = [](const std::string& key, int32_t n) { AwardController::AddProgress(key, n); };
    AwardProgress::resource = [](const Resource& res) { AwardController::AddProgress(res); };
    return true;
}();

void AwardController::Awake() {
    Instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    Achievments.reset();
    if (!CurrentGame::isCollectorMode()) return;
    Achievments = LoadAwards();
    ResetLevelAwards();
    engine::Ref<AwardController> self = this;
    sceneLoadedId_ = engine::SceneManager::sceneLoaded().Add([self](const std::string&) {
        if (self) self->OnLevelFinishedLoading();
    });
    OnLevelFinishedLoading();
}

void AwardController::OnDestroy() {
    if (sceneLoadedId_) engine::SceneManager::sceneLoaded().Remove(sceneLoadedId_);
    sceneLoadedId_ = 0;
    // A controller already replaced by a later Awake must leave the shared list alone, since that
    // list now belongs to the newer one.
    if (Instance.get() != this) return;
    Instance = nullptr;
    Achievments.reset();
}

std::vector<Award> AwardController::LoadAwards() {
    std::vector<Award> awards;
    std::set<std::string> resources;
    for (const auto& item : engine::Assets::LoadAll<AwardItem>(AwardItem::kFolder)) {
        // A counter is its award's own profile property, so it serves one award.
        if (item->Resource.empty() || !resources.insert(item->Resource).second) {
            engine::Log::Error(item->path() + ": Resource \"" + item->Resource +
                               "\" is empty or used by another award; the award is left out");
            continue;
        }
        awards.emplace_back(*item);
    }
    return awards;
}

const std::vector<Award>& AwardController::GetAllAchievments() {
    return Achievments ? *Achievments : kNoAwards;
}

void AwardController::ResetLevelAwards() {
    LevelAwards.clear();
    for (const Award& a : GetAllAchievments()) LevelAwards[a.Resource] = 0;
}

void AwardController::OnLevelFinishedLoading() {
    ResetLevelAwards();
    // The old search is stopped and the old panel dropped before the new search starts; otherwise
    // a search from the last scene could still set achievmentPanel.
    finding_.Stop();
    achievmentPanel = nullptr;
    finding_ = StartRoutine(FindPanel());
    lastStartTime = engine::Time::realtimeSinceStartup();
}

engine::Routine AwardController::FindPanel() {
    for (int attempt = 0; attempt < kPanelSearchFrames; ++attempt) {
        if (attempt > 0) co_await engine::NextFrame();
        engine::GameObject* panel = engine::GameObject::FindActive("AchievmentPanel");
        if (panel && panel->GetComponent<Achivment>() && panel->rectTransform()) {
            achievmentPanel = panel;
            // Read before a slide has moved the panel, so that slides can start from this place
            // and return to it.
            panelRest_ = panel->rectTransform()->anchoredPosition();
            co_return;
        }
    }
}

std::string AwardController::ProgressKeyOf(const std::string& pictureName) {
    const size_t first = pictureName.find('_');
    if (first == std::string::npos) return {};
    const size_t second = pictureName.find('_', first + 1);
    // In "12_cheese_toast" the separators are at 2 and 9, so 6 characters from 3 give "cheese".
    // With one separator the whole rest is taken: "3_tea" gives "tea".
    return pictureName.substr(first + 1,
                              second == std::string::npos ? std::string::npos : second - first - 1);
}

void AwardController::AddProgress(const std::string& _name, int32_t _count) {
    if (!Instance) return;
    // Uses find, not operator[]: an unknown key must not make a table entry, because
    // SetAllAchievments would write it to the profile.
    auto it = Instance->LevelAwards.find(_name);
    if (it != Instance->LevelAwards.end()) it->second += _count;
}

void AwardController::AddProgress(const std::shared_ptr<engine::Sprite>& res) {
    if (!res) return;
    const std::string key = ProgressKeyOf(res->name());
    if (!key.empty()) AddProgress(key, 1);
}

// Call once per scene load: afterwards the table holds totals, and a second call would add the
// stored totals to them again.
void AwardController::AddResults() {
    if (!Instance || !Achievments) return;
    Instance->AddAllAchievments();
    SetResults();
}

void AwardController::SetResults() {
    if (!Instance || !Achievments) return;
    // Checking comes before writing because it needs the old stored value; after the write, old
    // and new would be equal and no goal would count as just reached.
    Instance->CheckAllAchievments();
    Instance->SetAllAchievments();
}

void AwardController::AddAllAchievments() {
    for (auto& [key, count] : LevelAwards) count += ProfileManager::GetProperty(key);
}

void AwardController::CheckAllAchievments() {
    for (const Award& a : GetAllAchievments()) {
        const int32_t stored = ProfileManager::GetProperty(a.Resource);
        // With a goal of 50, 48 stored and 3 new, the table holds 51 here and the award is
        // announced. Next time 51 is already stored, so it is not announced again.
        if (!a.IsComplited(stored, LevelAwards[a.Resource])) continue;
        mvsdkInterface::PublisherHooks::EventHandler->OnAchievementUnlocked(a.Key);
        ShowPanel(a);
    }
}

void AwardController::SetAllAchievments() {
    // A 0 is skipped because in a plain SetResults it means the counter was not reported, and
    // writing it would erase the stored value.
    for (const auto& [key, count] : LevelAwards)
        if (count != 0) ProfileManager::SetProperty(key, count);
    ProfileManager::SaveProfile();
}

void AwardController::ShowPanel(const Award& achiev) {
    // Panels won together follow one another instead of covering each other.
    const double now = engine::Time::realtimeSinceStartup();
    // With showTime 3 and the last start long past, a panel asked for at 100 starts at 103.05 and
    // a second one in the same frame at 106.10, one appearance and a gap later.
    const double start = std::max(now, lastStartTime) + showTime + kPanelGap;
    lastStartTime = start;
    StartRoutine(PanelRoutine(achiev, start - now));
}

engine::Routine AwardController::PanelRoutine(Award achiev, double wait) {
    if (wait > 0) co_await engine::RealSeconds(wait);
    // Read after the wait, so a scene change in between gives the new scene's panel or none.
    engine::Ref<engine::GameObject> panel = achievmentPanel;
    if (!panel) co_return;
    sliding_.Stop();
    sliding_ = StartRoutine(Slide(panel, achiev));
}

engine::Routine AwardController::Slide(engine::Ref<engine::GameObject> panel, Award achiev) {
    if (panel->childCount() > 3) {
        if (auto* picture = panel->GetChild(0)->GetComponent<engine::Image>()) picture->sprite = achiev.Image;
        if (auto* title = panel->GetChild(3)->GetComponent<engine::Text>()) title->text = achiev.Text();
    } else {
        engine::Log::Warning(panel->name() + " has no picture (child 0) or title (child 3)");
    }
    const float part = showTime / 3;
    // The resting place is low, and high lies one panel height above it: with rest at -80 and a
    // height of 80 the panel moves between -80 and 0.
    const engine::Vec2 low{0, panelRest_.y};
    const engine::Vec2 high{0, panelRest_.y + panel->rectTransform()->size().y};
    auto place = [&](engine::Vec2 from, engine::Vec2 to, double t) {
        const float k = std::clamp(static_cast<float>(t / part), 0.f, 1.f);
        panel->rectTransform()->SetAnchoredPosition(from + (to - from) * k);
    };
    // Real time throughout: the panel also slides while the game is paused.
    double t = 0;
    while (t < part) {
        place(low, high, t);
        co_await engine::NextFrame();
        // The panel belongs to the scene and may be gone after a wait, so it is tested before it
        // is used again.
        if (!panel) co_return;
        t += engine::Time::unscaledDeltaTime();
    }
    panel->rectTransform()->SetAnchoredPosition(high);
    co_await engine::RealSeconds(part);
    if (!panel) co_return;
    t = engine::Time::unscaledDeltaTime();
    while (t < part) {
        place(high, low, t);
        co_await engine::NextFrame();
        if (!panel) co_return;
        t += engine::Time::fixedDeltaTime();
    }
    panel->rectTransform()->SetAnchoredPosition(low);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::AwardController)

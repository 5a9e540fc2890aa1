#include "game/level/visits/ClientPlaceOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

THC_REGISTER_COMPONENT(ClientPlaceOrder)

engine::GameObject* ClientPlaceOrder::Bubble() const {
    return gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
}

void ClientPlaceOrder::CollectHearts() {
    if (collected_) return;
    collected_ = true;
    engine::GameObject* bubble = Bubble();
    Hearts.clear();
    if (bubble && bubble->childCount() > 0) {
        for (engine::Image* image : bubble->GetChild(0)->GetComponentsInChildren<engine::Image>(true))
            Hearts.push_back(image);
    }
    SetGoldenHeartsCount(0);
}

void ClientPlaceOrder::ShowOrder(const std::optional<Order>& res) {
    CollectHearts();
    engine::GameObject* bubble = Bubble();
    if (!bubble) return;
    const size_t count = res ? res->size() : 0;
    bubble->SetActive(count > 0);
    for (int k = 1; k < bubble->childCount(); ++k) {
        engine::GameObject* slot = bubble->GetChild(k);
        const bool shown = static_cast<size_t>(k) <= count;
        slot->SetActive(shown);
        if (!shown) continue;
        if (auto* image = slot->GetComponentInChildren<engine::Image>(true))
            image->sprite = (*res)[static_cast<size_t>(k - 1)];
    }
}

void ClientPlaceOrder::SetAngryTime(float time) {
    CollectHearts();
    for (size_t i = 0; i < ActiveHearts.size(); ++i) {
        engine::Image* fill = ActiveHearts[i];
        if (!fill) continue;
        engine::GameObject* heart = fill->gameObject()->parent();
        const float scale = HeartScale(i);
        if (scale <= 0) {
            if (heart) heart->SetActive(false);
            continue;
        }
        fill->fillAmount = std::clamp(time / scale, 0.f, 1.f);
        if (heart) heart->SetActive(time > 0);
        time -= scale;
    }
}

void ClientPlaceOrder::SetGoldenHeartsCount(int count) {
    CollectHearts();
    for (int g = static_cast<int>(ActiveHearts.size()) - 1; g >= 0; --g) {
        const size_t first = static_cast<size_t>(g) * 4;
        if (first + 3 >= Hearts.size()) {
            --count;
            continue;
        }
        if (engine::Image* normal = Hearts[first]) normal->gameObject()->SetActive(count < 1);
        if (engine::Image* golden = Hearts[first + 2]) golden->gameObject()->SetActive(count > 0);
        ActiveHearts[static_cast<size_t>(g)] = count > 0 ? Hearts[first + 3] : Hearts[first + 1];
        --count;
    }
}

}  // namespace game

/*
 * Builds the credits once as a column of text copies and then scrolls the column in a loop. Start
 * checks the templates and runs Build, which stacks the lines, sizes the content to their total
 * height and sets scrolling_; until then Update does nothing. Each Update moves the content and
 * has ClipLines switch the lines on or off by their place in the window.
 */
#include "game/extras/CreditsPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/text/TextReplaceController.h"

namespace game {

// Only A to Z count. "authors_Art" has 'A' at index 8 and is a heading; "authors_" ends there and
// is not.
bool CreditsPanel::IsHead(std::string_view key) {
    const size_t at = key.find(KeyStart);
    if (at == std::string_view::npos || at + KeyStart.size() >= key.size()) return false;
    const char c = key[at + KeyStart.size()];
    return c >= 'A' && c <= 'Z';
}

void CreditsPanel::Start() {
    if (!HeaderText || !BodyText || !HeaderText->gameObject()->parent()) {
        engine::Log::Error(gameObject()->name() + " needs HeaderText and BodyText under one content");
        SetEnabled(false);
        return;
    }
    StartRoutine(Build());
}

// Both anchors sit at the top edge, so sizeDelta().y is the line's whole height. After lines of 40
// and 30 units, placed at 0 and -40, contentHeight_ is 70 and the next line goes to -70.
void CreditsPanel::AddLine(const engine::Text& line, const std::string& text) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*line.gameObject(), textParent.get());
    copy->SetActive(true);
    copy->GetComponent<engine::Text>()->text = text;
    // The content grows downward from its top edge, one line under another.
    auto* rect = copy->rectTransform();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -contentHeight_});
    contentHeight_ += rect->sizeDelta().y;
    lines_.emplace_back(copy->GetComponent<engine::Text>());
}

engine::Routine CreditsPanel::Build() {
    textParent = HeaderText->gameObject()->parent();
    for (const auto& [key, text] : TextReplaceController::GetPairsContains(KeyStart)) {
        if (IsHead(key)) {
            // An empty body line sets each heading off from what stands above it.
            AddLine(*BodyText, "");
            AddLine(*HeaderText, text);
        } else {
            AddLine(*BodyText, text);
        }
    }
    if (auto* rect = textParent->rectTransform()) rect->SetSizeDelta({rect->sizeDelta().x, contentHeight_});
    HeaderText->gameObject()->SetActive(false);
    BodyText->gameObject()->SetActive(false);
    // Nothing shows until the lines start from below.
    ClipLines(6000);
    co_await engine::NextFrame();
    // For content under 11400 units, 6000 is past the limit in Update, so the first step wraps it
    // to below the window.
    if (auto* rect = textParent ? textParent->rectTransform() : nullptr) rect->SetAnchoredPosition({0, 6000});
    scrolling_ = true;
}

void CreditsPanel::Update() {
    auto* rect = textParent ? textParent->rectTransform() : nullptr;
    if (!rect || !scrolling_) return;
    // The distance at which the content has just left a window 600 high. At a height of 1000 it is
    // 800: the bottom edge is then at 800 - 500 = 300, the window's top, and at -800 the top edge
    // is at -300.
    const float limit = (rect->sizeDelta().y + 600) / 2;
    engine::Vec2 at = rect->anchoredPosition();
    if (at.y > limit) at.y = -limit;
    at.y += ScrollSpeed * engine::Time::unscaledDeltaTime();
    rect->SetAnchoredPosition(at);
    ClipLines(rect->anchoredPosition().y);
}

void CreditsPanel::ClipLines(float contentY) {
    // The content's centre sits contentY above its parent's; its lines hang
    // down from its top edge.
    const float top = contentY + contentHeight_ / 2, half = VisibleHeight / 2;
    for (auto& line : lines_) {
        if (!line) continue;
        const auto* r = line->gameObject()->rectTransform();
        const float centre = top + r->anchoredPosition().y - r->sizeDelta().y / 2;
        line->SetEnabled(centre > -half && centre < half);
    }
}

}  // namespace game

THC_REGISTER_COMPONENT(game::CreditsPanel)

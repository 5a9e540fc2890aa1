#pragma once
// The credits: every "authors_" text of the string table, in table order, a
// key whose first letter after the prefix is a capital being a heading, the
// others body lines. The lines rise through the view at 150 units a second
// of real time and start again from below once they have passed the top.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace game {

class CreditsPanel : public engine::Component {
    THC_COMPONENT(CreditsPanel, engine::Component)
  public:
    static constexpr std::string_view KeyStart = "authors_";
    static constexpr float ScrollSpeed = 150;

    // Templates of a heading line and a body line; their parent is the
    // scrolling content.
    engine::Ref<engine::Text> HeaderText;
    engine::Ref<engine::Text> BodyText;
    engine::Ref<engine::GameObject> textParent;
    // The height of the window the lines rise through, centred on the
    // content's parent: lines outside it are not drawn, so none shows past
    // the panel's edges.
    float VisibleHeight = 600;

    // Whether the character right after "authors_" is an upper-case letter;
    // false for a key that ends at the prefix or does not hold it.
    static bool IsHead(std::string_view key);

    static void Reflect(engine::TypeBuilder<CreditsPanel>& t) {
        t.Field("HeaderText", &CreditsPanel::HeaderText)
            .Field("BodyText", &CreditsPanel::BodyText)
            .Field("VisibleHeight", &CreditsPanel::VisibleHeight);
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine Build();
    // Appends a copy of the template with the text below the lines so far.
    void AddLine(const engine::Text& line, const std::string& text);
    // Draws only the lines inside the window.
    void ClipLines(float contentY);
    std::vector<engine::Ref<engine::Text>> lines_;
    float contentHeight_ = 0;
    bool scrolling_ = false;
};

}  // namespace game

#pragma once
// The base of every modal screen (level description, shop, dialogs, the
// in-level menu). Panels stack through their Parent links: opening a panel
// switches its parent's buttons off, closing it gives them back, and Escape
// closes the top panel of a stack, one per press.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"

namespace game {

class Panel : public engine::Component {
    THC_COMPONENT(Panel, engine::Component)
  public:
    // Escape does not close this panel.
    bool IsIgnoreEsc = false;
    // Where the panel's own buttons lie; the panel itself when unset.
    engine::Ref<engine::GameObject> ButtonHolder;
    // Raised whenever the panel's buttons are switched back on.
    engine::Event<> SetCustomButtonInteraction;
    // A child panel is open over this one.
    bool _isChildActive = false;
    // The panel under this one; none for a root panel.
    engine::Ref<Panel> Parent;
    std::vector<engine::Ref<engine::Button>> _selfButtons;

    // Active, with no child panel open over it.
    bool IsCurrent() const;
    // Shows this panel over its parent; ignored while the parent is not current.
    void Open();
    // Hides this panel and gives control back to the parent; ignored for a
    // root panel and for a panel that is not current.
    void Close();
    void SetSelfButtonInteraction(bool isOn);

    static void Reflect(engine::TypeBuilder<Panel>& t) {
        t.Field("IsIgnoreEsc", &Panel::IsIgnoreEsc)
            .Field("ButtonHolder", &Panel::ButtonHolder)
            .Field("Parent", &Panel::Parent)
            .Method("Open", &Panel::Open)
            .Method("Close", &Panel::Close);
    }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void CollectButtons();
    bool collected_ = false;
    // The frame in which a child closed over this panel: an Escape press of
    // that frame was the child's, so this panel stays open.
    int64_t regainedFrame_ = -1;
};

}  // namespace game

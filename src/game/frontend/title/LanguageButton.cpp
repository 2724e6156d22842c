#include "engine/ui/Button.h"
#include "engine/ui/Terms.h"

namespace korvel {

/// Switches the game to its language, and wears the marker while that is the current one.
class LanguageButton : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("button", button);
        field("language", language);
        field("marker", marker);
    }

private:
    void OnCreate() override {
        button->clicked.Connect(*this, [this] { Terms::SetLanguage(language); });
    }

    void LateUpdate() override {
        if (Terms::CurrentLanguage() == language && marker->Parent() != &node())
            marker->SetParent(&node());
    }

    Ref<Button> button;
    Language language = Language::English;
    Ref<Node> marker;
};

REGISTER_COMPONENT(LanguageButton);

}  // namespace korvel

#pragma once

#include "engine/scene/SceneCall.h"
#include "engine/ui/pointer/Control.h"

namespace korvel {

class Text;
struct TypingEvent;

/// One line that the player types. A tap gives it the keyboard, and Tab passes that on to the next
/// field that can be tapped.
class TextField : public Control {
public:
    void Fields(FieldVisitor& field) override;
    void Arrange() override;
    std::string Problem() const override;

    std::string Value() const;
    /// Tells nobody.
    void SetValue(std::string_view text);

    void Focus();
    /// The field that has the keyboard, if any has.
    static TextField* Focused();

    /// The player changed the value.
    Signal<const std::string&> changed;
    /// Enter was pressed.
    Signal<> submitted;
    SceneCall onSubmit;

    /// Shows a dot for each character.
    bool masked = false;
    /// In characters.
    int limit = 64;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void OnTap(const Touch& touch) override;
    ControlState CurrentState() const override;

    void Blur();
    void FocusNext();
    void Apply(const TypingEvent& event);
    void Insert(std::string_view text);
    void ShowValue();
    float CaretOffset(size_t index) const;

    /// As wide as its text, and anchored at the left of a node that clips it.
    Ref<Text> label;
    Ref<Node> placeholder;
    /// A child of the label, anchored at its left.
    Ref<Node> caret;
    Ref<Node> whenFocused;

    std::u32string value;
    size_t caretIndex = 0;
    double caretMovedAt = 0;
};

}  // namespace korvel

/*
 * Edits one line of text, held as code points so that an index is a character, and shows it
 * through a label. A shared `keyboard` names the field that has the focus; taps and Tab hand it
 * on, and a press elsewhere or disabling gives it up. The owner's `Update` deals out the frame's
 * typing, `Apply` changes the value and the caret, and `ShowValue` brings the label up to date.
 * `Arrange` then places the caret and slides the line.
 */
#include "engine/ui/TextField.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/ScreenSurvey.h"
#include "engine/ui/text/Utf8.h"

namespace korvel {
namespace {

constexpr char32_t maskDot = 0x2022;
constexpr double blinkPeriod = 1;

struct Keyboard {
    Ref<TextField> owner;
    /// The frame whose typing has been handed out.
    uint64_t readIn = 0;
};

RunLocal<Keyboard> keyboard;

}  // namespace

REGISTER_COMPONENT(TextField);

void TextField::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("label", label);
    field("placeholder", placeholder);
    field("caret", caret);
    field("whenFocused", whenFocused);
    field("masked", masked);
    field("limit", limit);
    field("onSubmit", onSubmit);
}

std::string TextField::Problem() const {
    // These two are used without a check further down, while `placeholder` and `whenFocused` may
    // be left out.
    return label && caret ? "" : "needs a label and a caret";
}

std::string TextField::Value() const {
    return EncodeUtf8(value);
}

void TextField::SetValue(std::string_view text) {
    value.clear();
    // `Insert` writes at the caret, which must not point past the end of the emptied value. Going
    // through it also applies the limit and drops control characters.
    caretIndex = 0;
    Insert(text);
    ShowValue();
}

TextField* TextField::Focused() {
    return keyboard->owner.get();
}

void TextField::Focus() {
    if (!Hears()) return;
    keyboard->owner = this;
    caretIndex = value.size();
    caretMovedAt = Time::RealNow();
}

void TextField::Blur() {
    // Each field calls this on a press elsewhere, so one without the keyboard must not take it
    // from its owner.
    if (Focused() == this) keyboard->owner = nullptr;
}

void TextField::FocusNext() {
    const ScreenSurvey survey;
    std::vector<TextField*> fields;
    for (const ScreenSurvey::Entry& entry : survey.Entries()) {
        auto* field = dynamic_cast<TextField*>(entry.target);
        if (field && survey.ReachOf(*entry.node) == Reach::tappable) fields.push_back(field);
    }
    const auto self = std::ranges::find(fields, this);
    // The last field wraps around to the first. If this one is not among the tappable fields, the
    // keyboard stays where it is.
    if (self != fields.end()) (self + 1 == fields.end() ? fields.front() : self[1])->Focus();
}

void TextField::OnCreate() {
    Pointer::Current().pressed.Connect(*this, [this](const PointerTarget* target) {
        if (target != this) Blur();
    });
    ShowValue();
}

void TextField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void TextField::OnTap(const Touch& touch) {
    Focus();
    const Node& line = label->node();
    const float x =
        line.WorldTransform().Inverse().Point(touch.position).x - line.LocalRect().min.x;
    // `Focus` has put the caret at the end, and it walks back while the tap lies left of the
    // middle of the character before it. With offsets 0, 10 and 20, a tap at 12 passes the middle
    // at 15, stops at the one at 5, and leaves the caret at 1.
    while (caretIndex > 0 && x < (CaretOffset(caretIndex - 1) + CaretOffset(caretIndex)) / 2)
        --caretIndex;
}

ControlState TextField::CurrentState() const {
    return interactable ? ControlState::Normal : ControlState::Disabled;
}

void TextField::Update() {
    if (Focused() == this && !Hears()) Blur();
    // Only the owner gets as far as stamping the frame. Without the stamp, a field that receives
    // the focus by Tab and updates later in the same frame would apply the same typing again.
    if (Focused() != this || std::exchange(keyboard->readIn, Time::Frame()) == Time::Frame())
        return;
    for (const TypingEvent& event : Input::Typed()) {
        // The owner is looked up for each event: after "a", Tab, "b", the "b" goes to the next
        // field.
        if (Focused()) Focused()->Apply(event);
    }
}

void TextField::Apply(const TypingEvent& event) {
    using Kind = TypingEvent::Kind;
    const size_t lengthBefore = value.size();
    caretMovedAt = Time::RealNow();
    switch (event.kind) {
        case Kind::Text: Insert(event.text); break;
        case Kind::Backspace:
            if (caretIndex > 0) value.erase(--caretIndex, 1);
            break;
        case Kind::Delete: value.erase(caretIndex, 1); break;
        // The index is unsigned, so it is raised to 1 before the subtraction; 0 stays 0.
        case Kind::Left: caretIndex = std::max<size_t>(caretIndex, 1) - 1; break;
        case Kind::Right: caretIndex = std::min(caretIndex + 1, value.size()); break;
        case Kind::Home: caretIndex = 0; break;
        case Kind::End: caretIndex = value.size(); break;
        case Kind::Tab: return FocusNext();
        case Kind::Enter:
            // Comes before the signal, so that a listener can focus a field without losing it
            // again here.
            Blur();
            submitted.Emit();
            return onSubmit();
    }
    // Each edit either adds or removes characters, so an equal length means that nothing changed,
    // as with Backspace at the start or typing at the limit.
    if (value.size() == lengthBefore) return;
    ShowValue();
    changed.Emit(Value());
}

void TextField::Insert(std::string_view text) {
    for (const char32_t code : DecodeUtf8(text)) {
        // Drops line breaks, tabs and other codes below the space. With a limit of 64 and 63
        // characters present, inserting three keeps only the first.
        if (code >= ' ' && std::ssize(value) < limit) value.insert(caretIndex++, 1, code);
    }
}

void TextField::ShowValue() {
    // A masked value keeps one dot per character, so caret indices still match the label's
    // letters.
    label->SetPlainText(EncodeUtf8(masked ? std::u32string(value.size(), maskDot) : value));
    if (placeholder) placeholder->SetActive(value.empty());
}

float TextField::CaretOffset(size_t index) const {
    const TextLayout& layout = label->Layout();
    return index < layout.letters.size() ? layout.letters[index].pen.x : layout.extent.x;
}

void TextField::Arrange() {
    Control::Arrange();
    const bool focused = Focused() == this;
    const double blink = std::fmod(Time::RealNow() - caretMovedAt, blinkPeriod);
    caret->SetActive(focused && blink < blinkPeriod / 2);
    // Without the focus the caret counts as being at 0, which slides the line back to its start.
    caret->position.x = CaretOffset(focused ? caretIndex : 0);
    if (whenFocused) whenFocused->SetActive(focused);

    // A long value slides just far enough to keep the caret in sight.
    Node& line = label->node();
    // Never negative, which keeps the lower bound of the clamp below from exceeding the upper one.
    const float room = std::max(0.0f, line.Parent()->Size().x - caret->size.x);
    // Closes a gap at the right after deleting: with a room of 100, a line at -60 whose text
    // shrinks to 120 moves to -20.
    const float shift = std::max(line.position.x, std::min(0.0f, room - label->Layout().extent.x));
    // With a room of 100 and the caret at 160, a line at 0 moves to -60, which puts the caret at
    // the right edge.
    line.position.x = std::clamp(shift, -caret->position.x, room - caret->position.x);
}

}  // namespace korvel

#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class Group;
class Text;

/// A short message that fades in and out. A new one replaces it and starts afresh.
class Toast : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// A term is translated, and nothing in the message counts as a tag.
    void Show(std::string_view message);
    /// Takes it down at once, for a message about what is no longer on display.
    void Hide();

private:
    Ref<Group> group;
    Ref<Text> label;
};

}  // namespace korvel

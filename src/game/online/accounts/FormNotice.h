#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace korvel {

class TextField;

/// The line of a form that says how things went. It sits beside a `Text`.
class FormNotice : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // The words are a term, or the server's own.
    void Fail(const std::string& words) { Say(words, failureColor); }
    void Succeed(const std::string& words) { Say(words, successColor); }
    void Clear() { Fail({}); }

    /// Whether the field holds anything. If not, it complains.
    bool Require(const TextField& field, const std::string& complaint);

private:
    void Say(const std::string& words, Color color);

    Color failureColor;
    Color successColor;
};

}  // namespace korvel

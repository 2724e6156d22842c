#pragma once

#include <vector>

#include "engine/ui/pointer/ScreenSurvey.h"
#include "playtest/Command.h"

namespace korvel {

/// Something on the screen, as a script names it: a visible text in quotes, or a node's name or
/// path. A text that matches whole is preferred to one that only contains the words.
class Target {
public:
    explicit Target(Word word) : word(std::move(word)) {}

    struct Sighting {
        Reach reach = Reach::hidden;
        Vec2 place{0};
    };

    /// Of all that match, the one nearest to being tapped.
    Sighting Look() const;
    /// A text must be uncovered to count as shown; a node need only be active and in sight.
    bool IsShown() const;

    std::string Name() const { return word.quoted ? '"' + word.text + '"' : word.text; }

private:
    bool IsNamed(const Node& node) const;

    Word word;
};

/// What the node's own text says, on one line. Empty if it has none that is drawn.
std::string VisibleTextOf(const Node& node);

/// The controls that a tap would reach.
std::vector<Node*> Tappables(const ScreenSurvey& survey);

}  // namespace korvel

/*
 * Finds what a script means by a word, surveying the screen afresh for each question. Look filters
 * the survey's entries by visible text or by node path, ranks them, and reports the reach and
 * place of the best. IsShown builds on Look, but for an unquoted word it also searches the scene
 * outside the canvases.
 */
#include "playtest/Target.h"

#include "engine/base/Strings.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace korvel {

std::string VisibleTextOf(const Node& node) {
    const Text* text = node.Get<Text>();
    if (!text || !text->IsLive() || !text->visible || text->color.a < 0.05f) return {};
    const std::string plain = text->PlainText();
    std::string line;
    for (const std::string_view piece : Split(plain))
        line.append(line.empty() ? "" : " ").append(piece);
    return line;
}

std::vector<Node*> Tappables(const ScreenSurvey& survey) {
    std::vector<Node*> nodes;
    for (const ScreenSurvey::Entry& entry : survey.Entries()) {
        if (entry.target && entry.target->TakesTaps() &&
            survey.ReachOf(*entry.node) == Reach::tappable) {
            nodes.push_back(entry.node);
        }
    }
    return nodes;
}

bool Target::IsNamed(const Node& node) const {
    // Ancestors may be skipped but not reordered: Shop/Buy fits a Buy inside a Panel inside Shop.
    // The node itself must bear the last name.
    std::vector<std::string_view> names = Split(word.text, "/");
    if (names.empty() || node.name != names.back()) return false;
    for (const Node* above = &node; above && !names.empty(); above = above->Parent()) {
        if (above->name == names.back()) names.pop_back();
    }
    return names.empty();
}

Target::Sighting Target::Look() const {
    const ScreenSurvey survey;
    Sighting best;
    std::tuple bestRank{false, false, Reach::hidden};
    for (const ScreenSurvey::Entry& entry : survey.Entries()) {
        const std::string text = word.quoted ? VisibleTextOf(*entry.node) : "";
        if (word.quoted ? text.find(word.text) == std::string::npos : !IsNamed(*entry.node))
            continue;
        const Reach reach = survey.ReachOf(*entry.node);
        // Being uncovered counts first, then a whole match, then the reach itself. For "Play", an
        // uncovered "Play again" beats a covered "Play". Equal ranks keep the earlier entry.
        const std::tuple rank{reach > Reach::covered, text == word.text, reach};
        if (reach == Reach::hidden || rank <= bestRank) continue;
        bestRank = rank;
        best = {reach, survey.PlaceOf(*entry.node).value_or(Vec2(0))};
    }
    return best;
}

bool Target::IsShown() const {
    if (word.quoted) return Look().reach > Reach::covered;
    bool inWorld = false;
    Scene::Root().ForEach([&](const Node& node) {
        inWorld |= node.IsActive() && IsNamed(node) && !node.GetInParents<Canvas>();
    });
    return inWorld || Look().reach > Reach::hidden;
}

}  // namespace korvel

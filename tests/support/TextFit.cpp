/*
 * Walks a node tree depth first and gathers complaints about its texts in one list, which the
 * public function owns and the recursive helper adds to.
 */
#include "support/TextFit.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/ui/Text.h"

namespace korvel {
namespace {

void CollectUnfit(Node& node, const std::string& path, std::vector<std::string>& unfit) {
    if (!node.IsActive()) return;
    const std::string here = path.empty() ? node.name : path + "/" + node.name;
    if (Text* text = node.Get<Text>(); text && !text->PlainText().empty()) {
        // The length of the y axis is the vertical scale: a size of 20 under a scale of 0.8 is
        // drawn at 16 and reported.
        const float drawn = text->Layout().size * glm::length(node.WorldTransform().y);
        if (text->Overflows()) unfit.push_back(here + " \"" + text->PlainText() + "\" is cut");
        if (drawn < smallestTextSize - 0.05f) {
            unfit.push_back(fmt::format("{} \"{}\" is {:.1f} px", here, text->PlainText(), drawn));
        }
    }
    for (Node* child : node.Children()) CollectUnfit(*child, here, unfit);
}

}  // namespace

std::vector<std::string> UnfitTexts(Node& node) {
    std::vector<std::string> unfit;
    CollectUnfit(node, "", unfit);
    return unfit;
}

}  // namespace korvel

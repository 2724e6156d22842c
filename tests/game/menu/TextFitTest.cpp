#include <fmt/ranges.h>

#include "engine/ui/Terms.h"
#include "engine/ui/Text.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

using TextFitTest = MenuTest;

/// The shown texts on or below the node that are cut even at their smallest size.
void CollectCut(Node& node, const std::string& path, std::vector<std::string>& cut) {
    if (!node.IsActive()) return;
    const std::string here = path.empty() ? node.name : path + "/" + node.name;
    if (Text* text = node.Get<Text>(); text && text->Overflows())
        cut.push_back(here + " \"" + text->PlainText() + "\"");
    for (Node* child : node.Children()) CollectCut(*child, here, cut);
}

TEST_F(TextFitTest, EveryScreenOfTheMenuFitsItsTextsInBothLanguages) {
    std::vector<std::string> screens;
    for (const Node* screen : At("Popups").Children()) screens.push_back(screen->name);
    ASSERT_GT(screens.size(), 30u);
    for (const Language language : {Language::English, Language::Spanish}) {
        Terms::SetLanguage(language);
        for (const std::string& screen : screens) {
            Open("Popups/" + screen);
            std::vector<std::string> cut;
            CollectCut(At("Popups/" + screen), "", cut);
            EXPECT_TRUE(cut.empty())
                << NameOf(language) << " " << fmt::format("{}", fmt::join(cut, "\n"));
            At("Popups/" + screen).SetActive(false);
            Advance(0.1f);
        }
    }
    Terms::SetLanguage(Language::English);
}

}  // namespace
}  // namespace korvel

/*
 * Looks for texts that do not fit their place, on the menu's screens and on the map's doors, in
 * English and in Spanish. Screens are gathered from the scene itself, with the popups nested in
 * them, so a new one is covered without being listed here. Each is opened, measured and closed
 * again before the next.
 */
#include <fmt/ranges.h>

#include "engine/ui/Terms.h"
#include "game/menu/popups/PopupBase.h"
#include "support/MenuTest.h"
#include "support/TextFit.h"

namespace korvel {
namespace {

using TextFitTest = MenuTest;

/// The popups that open over a screen from inside its own tree, by their paths below it.
void CollectInner(Node& node, const std::string& path, std::vector<std::string>& inner) {
    for (Node* child : node.Children()) {
        const std::string here = path + "/" + child->name;
        // The search goes on below a popup and below plain nodes alike, so popups at any depth are
        // found.
        if (child->Get<PopupBase>()) inner.push_back(here);
        CollectInner(*child, here, inner);
    }
}

TEST_F(TextFitTest, EveryScreenOfTheMenuFitsItsTextsInBothLanguages) {
    std::vector<std::string> screens;
    for (Node* screen : At("Popups").Children()) {
        screens.push_back(screen->name);
        CollectInner(*screen, screen->name, screens);
    }
    // Guards against an empty or shrunken list, with which the loops below would pass without
    // measuring much.
    ASSERT_GT(screens.size(), 30u);
    for (const Language language : {Language::English, Language::Spanish}) {
        Terms::SetLanguage(language);
        for (const std::string& screen : screens) {
            // An inner popup opens over the screen that holds it.
            const std::string outer = screen.substr(0, screen.find('/'));
            if (outer != screen) Open("Popups/" + outer);
            Open("Popups/" + screen);
            const std::vector<std::string> cut = UnfitTexts(At("Popups/" + screen));
            EXPECT_TRUE(cut.empty())
                << NameOf(language) << " " << fmt::format("{}", fmt::join(cut, "\n"));
            // Both are hidden, the inner one first, so that neither is still open when the next
            // screen is measured.
            At("Popups/" + screen).SetActive(false);
            At("Popups/" + outer).SetActive(false);
            Advance(0.1f);
        }
    }
    Terms::SetLanguage(Language::English);
}

TEST_F(TextFitTest, TheMapsDoorsFitTheirNamesInBothLanguages) {
    for (const Language language : {Language::English, Language::Spanish}) {
        Terms::SetLanguage(language);
        Advance(0.1f);
        const std::vector<std::string> unfit = UnfitTexts(At("Doors"));
        EXPECT_TRUE(unfit.empty())
            << NameOf(language) << " " << fmt::format("{}", fmt::join(unfit, "\n"));
    }
    // The language is set globally, so it is put back for whatever runs next.
    Terms::SetLanguage(Language::English);
}

}  // namespace
}  // namespace korvel

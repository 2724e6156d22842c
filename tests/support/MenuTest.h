#pragma once

#include "game/menu/CanvasMenu.h"
#include "support/GameTest.h"

namespace korvel {

/// The real Menu scene, on the campaign map and past the tutorials. Nodes are named by paths that
/// may skip levels, as in "DialogBuyCoin/Yes".
class MenuTest : public GameTest {
protected:
    MenuTest() { OpenMenu(); }

    /// Loads the scene afresh, for a test that has changed what its start depends on.
    void OpenMenu();

    static Node& At(std::string_view path);
    static bool IsShown(std::string_view path) { return At(path).IsActive(); }
    /// What the first text on or below the node says, without its tags.
    static std::string TextOf(std::string_view path);
    /// The last toast, faded or not.
    static std::string LastToast() { return TextOf("Toast"); }

    /// Shows a screen and lets it scale in.
    void Open(std::string_view path);
    /// Taps with a real finger, and waits for the click's pulse and for what it opens. The test
    /// fails if the tap would not reach the node.
    void Tap(std::string_view path);
    /// Whether a tap would reach it: it is shown, switched on and not covered.
    static bool IsTappable(std::string_view path);
    void PressBack();

    static void SetBalance(Currency currency, int64_t balance);
};

}  // namespace korvel

/*
 * Script commands that jump to a state of the menus without playing up to it: the map, a balance
 * or a hidden screen. They change the game directly and then step it, so that the next line finds
 * the change on screen.
 */
#include <limits>

#include "game/devtools/MenuShortcut.h"
#include "game/menu/CanvasMenu.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace korvel {
namespace {

void Menu(Playtest& test, Arguments& /*arguments*/) {
    LoadMenuOnMap();
    test.Wait(0.5f);
}

void Give(Playtest& test, Arguments& arguments) {
    const std::optional<Currency> currency = EnumFromName<Currency>(arguments.TakeText());
    if (!currency) throw Failure("expected coin, gem, ticket, stone, war or meat");
    constexpr int most = std::numeric_limits<int>::max();
    // The lower bound is -most and not the least int, whose negation would overflow.
    if (!Wallet::Change(*currency, arguments.TakeInt(-most, most)))
        throw Failure("the balance does not cover that");
    test.Step();
}

void Open(Playtest& test, Arguments& arguments) {
    // Looks from the scene's root, and the screen need not be active yet.
    Node* screen = Scene::Root().Find(arguments.TakeText());
    if (!screen) throw Failure("there is no such node");
    screen->SetActive(true);
    test.Wait(0.5f);
}

const Command commands[] = {
    {"menu", "skips the tutorials and goes to the campaign map", Menu},
    {"give CURRENCY N", "coin, gem, ticket, stone, war or meat; a negative N takes away", Give},
    {"open NODE", "shows a hidden screen without going through its button", Open},
};

}  // namespace
}  // namespace korvel

/*
 * Gives the battle tests short ways to reach the running screen, its hud and its parts by path.
 * They read CanvasGamePlay::Ins at each call, so they need a loaded battle and follow a reload.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/frontend/battle/CanvasGamePlay.h"
#include "game/frontend/battle/hud/UIGamePlay.h"
#include "support/BattleTest.h"

namespace korvel {

/// A battle, seen through its interface.
class InterfaceTest : public BattleTest {
protected:
    static CanvasGamePlay& Screen() { return *CanvasGamePlay::Ins; }
    static UIGamePlay& Hud() { return *Screen().hud; }
    static PlayerControl& Opponent() { return *Director().playerControlEnemy; }

    static Node& Part(std::string_view path) { return *Ref(Screen().node().Find(path)); }
    static bool Shows(std::string_view path) { return Part(path).IsActive(); }
    static std::string TextOf(std::string_view path) { return Part(path).Get<Text>()->PlainText(); }
    static float FillOf(std::string_view path) { return Part(path).Get<Image>()->fill; }

    /// Returns during the countdown. The opponent stands still, and no pickups fall.
    void StartArena(int opponentsPet = 0) {
        // The match must exist before the battle starts and outlive the change of scene.
        Node& lobby = Build("<node name='Lobby'/>");
        Scene::KeepAcrossScenes(lobby);
        ArenaMatch::Ins = lobby.Add<ArenaMatch>();
        ArenaMatch::Ins->enemyInfo.pet = opponentsPet;
        StartBattle({.mode = ModeGame::Arena});
        // The driver is emptied before the opponent is set up again, which leaves him standing
        // still.
        Opponent().ReplaceDriver("");
        Opponent().InitAIPVP();
        Director().StopItemArena();
    }
};

}  // namespace korvel

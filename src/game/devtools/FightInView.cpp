/*
 * Checks whether the fighters that matter now fit between the left and right edges of the camera's
 * view, and describes the first that does not. The hero is tested first, then the opponent, then
 * the living enemies, and the search stops at the first problem.
 */
#include "game/devtools/FightInView.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Node.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/devtools/BattleShortcut.h"

namespace korvel {
namespace {

// Compares only x, so a body past the top or bottom is not reported. One that just touches an edge
// is still inside.
std::string Outside(std::string_view who, const Rect& body, const Rect& view) {
    if (body.min.x >= view.min.x && body.max.x <= view.max.x) return "";
    return fmt::format("{} reaches from {:.2f} to {:.2f}, past the view from {:.2f} to {:.2f}", who,
                       body.min.x, body.max.x, view.min.x, view.max.x);
}

}  // namespace

std::string FightOutOfView() {
    if (!GameManager::Ins || !GameManager::Ins->spawnManager->playerControl) return "";
    const Rect view = Camera::View();
    const PlayerControl& hero = *GameManager::Ins->spawnManager->playerControl;
    std::string problem = Outside("the hero", hero.Body(), view);
    if (const PlayerControl* opponent = GameManager::Ins->spawnManager->playerControlEnemy.get();
        opponent && problem.empty())
        problem = Outside("the opponent", opponent->Body(), view);
    for (const EnemyControl* enemy : LivingEnemies()) {
        if (!problem.empty()) break;
        // Positive when the hero stands to the right. With the hero at 2 and the enemy at 5 it is
        // -3, and a Forward of -1 makes the product 3, so the enemy faces him.
        const float toHero = hero.node().WorldPosition().x - enemy->node().WorldPosition().x;
        const float distance = std::abs(toHero);
        // Enemies strike only the way they face. One beyond the edge of the field only comes back.
        const bool facesHero = toHero * static_cast<float>(enemy->Forward()) >= 0;
        // Passes over an enemy that has not started, looks away, is too far off to strike or is
        // out of bounds.
        if (!enemy->canStart || !facesHero || distance > enemy->Reach() || enemy->IsOutOfBounds())
            continue;
        problem = Outside(fmt::format("{} ({}), {:.2f} from the hero,", enemy->node().name,
                                      enemy->CurrentAnimation(), distance),
                          enemy->Body(), view);
    }
    return problem;
}

}  // namespace korvel

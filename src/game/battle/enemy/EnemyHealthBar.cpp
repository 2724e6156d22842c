/*
 * Shows the health left as the fill of a sprite and takes the node away again after two seconds.
 * Every Show hands a new HideLater to Rerun under the one handle `hiding`, so the wait belongs to
 * the latest hit.
 */
#include "game/battle/enemy/EnemyHealthBar.h"

#include "engine/render/Sprite.h"

namespace korvel {
namespace {

constexpr float shownSeconds = 2;

}  // namespace

REGISTER_COMPONENT(EnemyHealthBar);

void EnemyHealthBar::Fields(FieldVisitor& field) {
    field("barHeal", barHeal);
}

std::string EnemyHealthBar::Problem() const {
    return barHeal ? "" : "it needs a barHeal";
}

void EnemyHealthBar::Show(float share) {
    barHeal->fill = share;
    node().SetActive(share > 0);
    Rerun(hiding, HideLater());
}

void EnemyHealthBar::Reset() {
    barHeal->fill = 1;
    node().SetActive(false);
}

Routine EnemyHealthBar::HideLater() {
    co_await Seconds(shownSeconds);
    node().SetActive(false);
}

}  // namespace korvel

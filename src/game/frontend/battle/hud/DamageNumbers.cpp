#include "game/frontend/battle/hud/DamageNumbers.h"

#include "engine/animation/Tween.h"
#include "engine/base/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

namespace {

/// Takes an instance that stays for `hold` seconds, fades over `fade` and goes back to the pool.
Node& SpawnFading(const Template& source, Vec2 pos, float hold, float fade) {
    Group& group = ObjectPool::Spawn<Group>(source, pos);
    group.alpha = 1;
    group.node().scale = Vec2(1);
    Tween::Fade(group, 0, fade).Delay(hold).OnComplete([&group] { ObjectPool::Recycle(group); });
    return group.node();
}

}  // namespace

REGISTER_COMPONENT(DamageNumbers);

void DamageNumbers::Fields(FieldVisitor& field) {
    field("txttLoseHp", txttLoseHp);
    field("txtCrit", txtCrit);
    field("txtLoseHpPlayer", txtLoseHpPlayer);
    field("imgCrit", imgCrit);
}

void DamageNumbers::Show(float value, Vec2 pos, bool isCrit, bool onHero) {
    const Template& overEnemy = isCrit ? txtCrit : txttLoseHp;
    Node& number = SpawnFading(onHero ? txtLoseHpPlayer : overEnemy, pos, 0.6f, 1);
    number.GetInChildren<Text>()->SetText("-" + Numbers::F0(value));
    Tween::MoveY(number, 0.3f, 1.3f).Relative();
    if (!isCrit) return;

    const float punch = BattleMode() == ModeGame::Arena ? 0.04f : 0.15f;
    Tween::PunchScale(number, Vec2(punch), 0.5f, 2);
    Crit(pos);
}

void DamageNumbers::Crit(Vec2 pos) {
    constexpr float punchTime = 0.2f;
    if (critMark) return;
    critMark = SpawnFading(imgCrit, pos, punchTime, 0.4f);
    Tween::PunchScale(*critMark, Vec2(1.1f), punchTime, 2);
}

}  // namespace korvel

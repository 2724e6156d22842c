#include "game/frontend/battle/hud/DamageNumbers.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

namespace {

/// Where a number may start, from its own point, in rows and in its own widths; the best first.
constexpr Vec2 places[] = {{0, 0},  {0, 1}, {0, 2},  {1, 0}, {-1, 0}, {1, 1},
                           {-1, 1}, {1, 2}, {-1, 2}, {0, 3}, {1, 3},  {-1, 3}};

/// Of a number's extent; the rest is its margin.
constexpr float inkedShare = 0.9f;

/// About what a number covers in the world, with a margin.
Vec2 ExtentOf(const Text& label) {
    constexpr Vec2 figure{0.0072f, 0.0112f};
    return Vec2(label.PlainText().size(), 1) * figure * label.style.size;
}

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
    Text& label = *number.GetInChildren<Text>();
    label.SetText("-" + Numbers::F0(value));
    std::erase_if(labels, [](const Shown& old) { return !old.label; });
    const Vec2 extent = ExtentOf(label);
    number.position += ShiftToClearPlace(label, extent);
    labels.push_back({LifeRef<Text>(label), extent});
    Tween::MoveY(number, 0.3f, 1.3f).Relative();
    if (!isCrit) return;

    const float punch = BattleMode() == ModeGame::Arena ? 0.04f : 0.15f;
    Tween::PunchScale(number, Vec2(punch), 0.5f, 2);
    Crit(pos);
}

Vec2 DamageNumbers::ShiftToClearPlace(const Text& label, Vec2 extent) const {
    const Vec2 start = label.node().WorldPosition();
    others.clear();
    for (const Shown& other : labels)
        others.emplace_back(other.label->node().WorldPosition(), other.extent);
    const auto coveredArea = [&](Vec2 place) {
        const Vec2 centre = start + place * extent;
        float area = 0;
        for (const auto& [position, otherExtent] : others) {
            const Vec2 apart = glm::abs(position - centre);
            const Vec2 overlap = glm::max((extent + otherExtent) / 2.0f * inkedShare - apart, 0.0f);
            area += overlap.x * overlap.y;
        }
        return area;
    };
    return *std::ranges::min_element(places, {}, coveredArea) * extent;
}

void DamageNumbers::Crit(Vec2 pos) {
    constexpr float punchTime = 0.2f;
    if (critMark) return;
    critMark = SpawnFading(imgCrit, pos, punchTime, 0.4f);
    Tween::PunchScale(*critMark, Vec2(1.1f), punchTime, 2);
}

}  // namespace korvel

#include "game/frontend/battle/hud/DamageNumbers.h"

#include <algorithm>
#include <array>

#include "engine/animation/Tween.h"
#include "engine/animation/Tweener.h"
#include "engine/base/Numbers.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

namespace {

/// Where a number may start, from its own point, in rows and in its own widths; the best first.
/// Two rows above its own at most, so that a flurry stays over the one that was hit.
constexpr Vec2 places[] = {{0, 0},  {0, 1}, {1, 0}, {-1, 0}, {1, 1},
                           {-1, 1}, {0, 2}, {1, 2}, {-1, 2}};

/// Of a number's extent; the rest is its margin.
constexpr float inkedShare = 0.9f;

/// How far a number's middle moves over its life.
constexpr Vec2 drift{0, 0.3f};

/// What the top of the view keeps for the hero's plate, the wave banner and the combo.
constexpr float topBand = 1.6f;

/// A place over the hero loses to any that only covers other numbers.
constexpr float heroWeight = 100;
/// Over his body's box, for his helmet and plume.
constexpr float heroHeadroom = 0.15f;

/// A number that a newer one covers makes way this fast.
constexpr float makeWaySeconds = 0.12f;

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
    MakeWayFor(label, extent);
    labels.push_back({LifeRef<Text>(label), extent, label.node().WorldPosition()});
    Tween::MoveY(number, 0.3f, 1.3f).Relative();
    if (!isCrit) return;

    const float punch = BattleMode() == ModeGame::Arena ? 0.04f : 0.15f;
    Tween::PunchScale(number, Vec2(punch), 0.5f, 2);
    Crit(pos);
}

namespace {

/// How much two numbers' inked rectangles share.
float Overlap(Vec2 position, Vec2 extent, Vec2 otherPosition, Vec2 otherExtent) {
    const Vec2 apart = glm::abs(otherPosition - position);
    const Vec2 overlap = glm::max((extent + otherExtent) / 2.0f * inkedShare - apart, 0.0f);
    return overlap.x * overlap.y;
}

}  // namespace

Vec2 DamageNumbers::ShiftToClearPlace(const Text& label, Vec2 extent) {
    const Vec2 start = label.node().WorldPosition();
    const Rect view = Camera::View();
    const Looked now{Time::Frame(), Tweener::Steps()};
    if (std::exchange(looked, now) != now) {
        for (Shown& other : labels) other.position = other.label->node().WorldPosition();
    }
    // A number stays on the screen, and one high up, such as a tall boss's, starts low enough to
    // end its climb below the bands at the top.
    std::array<Vec2, std::size(places)> centres{};
    for (size_t k = 0; k < centres.size(); ++k) {
        Vec2 centre = start + places[k] * extent;
        const float left = view.min.x + extent.x / 2;
        centre.x = std::clamp(centre.x, left, std::max(left, view.max.x - extent.x / 2 - drift.x));
        centre.y = std::min(centre.y, view.max.y - topBand - drift.y - extent.y / 2);
        centres[k] = centre;
    }
    // A crowd leaves hundreds of numbers about, most of them too far off to cover any place.
    // Those are left out: each would only add nothing to every place's area.
    Vec2 placesLow = centres[0];
    Vec2 placesHigh = placesLow;
    for (const Vec2 centre : centres) {
        placesLow = glm::min(placesLow, centre);
        placesHigh = glm::max(placesHigh, centre);
    }
    constexpr float slack = 1.01f;
    others.clear();
    for (const Shown& other : labels) {
        const Vec2 reach = (extent + other.extent) / 2.0f * inkedShare * slack;
        if (glm::any(glm::lessThan(other.position, placesLow - reach)) ||
            glm::any(glm::greaterThan(other.position, placesHigh + reach)))
            continue;
        others.emplace_back(other.position, other.extent);
    }
    // The words of a buff, such as "Attack up!", rise from the same point as the numbers.
    if (GameManager::Ins && GameManager::Ins->prefabControl) {
        for (const Ref<Node>& words :
             ObjectPool::GetSpawned(GameManager::Ins->prefabControl->txtBuff)) {
            if (const Text* text = words->GetInChildren<Text>())
                others.emplace_back(text->node().WorldPosition(), ExtentOf(*text));
        }
    }
    // Nor may a number hide the hero, whose own stand over his head.
    std::optional<Rect> hero;
    if (GameManager::Ins && GameManager::Ins->spawnManager->playerControl) {
        hero = GameManager::Ins->spawnManager->playerControl->Body();
        hero->max.y += heroHeadroom;
    }
    const auto coveredArea = [&](Vec2 centre) {
        float area = 0;
        for (const auto& [position, otherExtent] : others)
            area += Overlap(centre, extent, position, otherExtent);
        if (hero) area += heroWeight * Overlap(centre, extent, hero->Center(), hero->Size());
        return area;
    };
    // The first place of least cover wins, as the places are listed best first.
    return *std::ranges::min_element(centres, {}, coveredArea) - start;
}

void DamageNumbers::MakeWayFor(const Text& label, Vec2 extent) {
    // When every place is taken, the newest hit is the one to read: the older numbers under it go.
    const Vec2 position = label.node().WorldPosition();
    std::erase_if(labels, [&](const Shown& old) {
        if (Overlap(position, extent, old.position, old.extent) <= 0) return false;
        Group& group = *old.label->node().GetInParents<Group>();
        Tween::Kill(group);
        Tween::Fade(group, 0, makeWaySeconds).OnComplete([&group] { ObjectPool::Recycle(group); });
        return true;
    });
}

void DamageNumbers::Crit(Vec2 pos) {
    constexpr float punchTime = 0.2f;
    if (critMark) return;
    critMark = SpawnFading(imgCrit, pos, punchTime, 0.4f);
    Tween::PunchScale(*critMark, Vec2(1.1f), punchTime, 2);
}

}  // namespace korvel

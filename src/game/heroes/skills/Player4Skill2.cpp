/*
 * Runs two copies of the same routine side by side, one for each row, every time the node is
 * enabled. Each routine resets its objects, raises them at intervals of timePadding, waits, and
 * replaces them one by one with effectDestroy. Both work on the same node, which either of them
 * can recycle.
 */
#include "engine/animation/Tween.h"
#include "game/battle/effects/EffectSkill.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

/// Two rows of objects that rise from the ground one by one, stand a second and shatter. The row
/// that ends first takes the whole back to the pool.
class Player4Skill2 : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("timePadding", timePadding);
        field("posYStart", posYStart);
        field("posYTarget", posYTarget);
        field("listObj", listObj);
        field("listObj2", listObj2);
        field("effectDestroy", effectDestroy);
        field("groundUp", groundUp);
    }

private:
    using Row = std::vector<Ref<Node>>;

    static constexpr float beat = 0.1f;

    void OnEnable() override {
        Run(Show(listObj));
        Run(Show(listObj2));
    }

    // A row of 5 with the default timing takes 5 * 0.2 to rise, 1 to stand, 5 * 0.1 to shatter and
    // a last 0.1, so 2.6 seconds. An empty row is through after 1.1 seconds and recycles the node
    // even if the other is still busy.
    Routine Show(Row row) {
        for (const Ref<Node>& object : row) {
            object->SetActive(false);
            // A reused object still stands at posYTarget from its last run, so it is lowered again
            // while hidden.
            object->position.y = posYStart;
        }
        for (const Ref<Node>& object : row) {
            Raise(*object);
            co_await Seconds(timePadding);
        }
        co_await Seconds(1);
        for (const Ref<Node>& object : row) {
            object->SetActive(false);
            ObjectPool::Spawn(effectDestroy, object->WorldPosition());
            co_await Seconds(beat);
        }
        co_await Seconds(beat);
        ObjectPool::Recycle(node());
    }

    void Raise(Node& object) {
        constexpr Vec2 burstOffset{0, 3.73f};
        object.SetActive(true);
        // The burst is placed before the tween starts, so its offset counts from the object's
        // lowered position.
        ObjectPool::Spawn<EffectSkill>(groundUp, object.WorldPosition() + burstOffset).Play();
        Tween::LocalMoveY(object, posYTarget, beat).Easing(Ease::linear);
    }

    float timePadding = 0.2f;
    float posYStart = -1.7f;
    float posYTarget = 0.04f;
    Row listObj;
    Row listObj2;
    Template effectDestroy;
    Template groundUp;
};

REGISTER_COMPONENT(Player4Skill2);

}  // namespace korvel

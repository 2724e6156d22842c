/*
 * Raises two nodes in turn, holds them, and lowers them in turn, in a routine started at each
 * enabling. With the default times this takes 0.4 + 2 + 0.4 = 2.8 seconds.
 */
#include "engine/animation/Tween.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

/// Two rows of spikes that rise out of the ground one after the other, stand, and sink again.
class EffectEnemy8 : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("go1", go1);
        field("go2", go2);
        field("timeMove", timeMove);
        field("duration", duration);
    }

private:
    static constexpr float rise = 0.62f;

    void OnCreate() override { restHeights = {go1->position.y, go2->position.y}; }
    void OnEnable() override { Run(Up()); }

    // The moves are relative, so spikes cut off halfway would start the next run too high. The
    // tweens are stopped first, lest they move the nodes again after the reset.
    void OnDisable() override {
        Tween::Kill(*go1);
        Tween::Kill(*go2);
        go1->position.y = restHeights[0];
        go2->position.y = restHeights[1];
    }

    Routine Up() {
        co_await MoveInTurn(rise);
        co_await Seconds(duration);
        co_await MoveInTurn(-rise);
        // An object that did not come from the pool is only switched off.
        ObjectPool::IsSpawned(node()) ? ObjectPool::Recycle(node()) : node().SetActive(false);
    }

    Routine MoveInTurn(float step) {
        Tween::LocalMoveY(*go1, step, timeMove).Relative();
        // Starts as the first row's move ends, which is why the wait below lasts two moves.
        Tween::LocalMoveY(*go2, step, timeMove).Relative().Delay(timeMove);
        co_await Seconds(2 * timeMove);
    }

    Ref<Node> go1;
    Ref<Node> go2;
    float timeMove = 0.2f;
    float duration = 2;

    std::array<float, 2> restHeights{};
};

REGISTER_COMPONENT(EffectEnemy8);

}  // namespace korvel

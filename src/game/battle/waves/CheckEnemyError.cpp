#include <vector>

#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

/// Watches the enemies that have strayed into its trigger, and counts one that it finds at rest as
/// dead, so that it cannot hold its wave open. A walk does not count as movement, so the trigger
/// must lie outside the field.
class CheckEnemyError : public Component {
public:
    void Fields(FieldVisitor& field) override { field("timeMax", timeMax); }

private:
    struct EnemyErrorInfo {
        LifeRef<EnemyControl> enemy;
        /// When it was last looked at.
        float timerCheck = 0;
    };

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }

    void OnTriggerStay(Collider& other) override {
        if (EnemyControl* enemy = other.node().Get<EnemyControl>()) AddEnemy(*enemy);
    }

    void AddEnemy(EnemyControl& enemy) {
        const auto isSame = [&](const EnemyErrorInfo& entry) {
            return entry.enemy.get() == &enemy;
        };
        if (enemy.IsAlive() && !FindIf(listEnemyCheck, isSame))
            listEnemyCheck.push_back({enemy, Time::Now()});
    }

    void Update() override {
        std::erase_if(listEnemyCheck, [](const EnemyErrorInfo& entry) { return !entry.enemy; });
        for (EnemyErrorInfo& entry : listEnemyCheck) {
            if (entry.timerCheck + timeMax >= Time::Now()) continue;
            entry.timerCheck = Time::Now();
            if (entry.enemy->IsError()) return RemoveEnemy(*entry.enemy);
        }
    }

    static void RemoveEnemy(EnemyControl& enemy) {
        enemy.PostEvent();
        ObjectPool::Recycle(enemy);
    }

    /// Seconds between two looks at one enemy.
    float timeMax = 5;
    std::vector<EnemyErrorInfo> listEnemyCheck;
};

REGISTER_COMPONENT(CheckEnemyError);

}  // namespace korvel

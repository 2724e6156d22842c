#include "engine/base/Random.h"
#include "game/core/Config.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/bosses/Boss.h"

namespace korvel {

/// An egg, which takes hits as a boss does. Unless it is broken in time, a spiderling hatches and
/// takes its place in the wave's count.
class Boss5Egg : public Boss {
public:
    void Fields(FieldVisitor& field) override {
        Boss::Fields(field);
        field("aniEnd", aniEnd, Names::Clip);
        field("objSpider", objSpider);
    }

    void Init(int newLevel, EnemyType type, float /*attack1*/, float /*hp1*/,
              bool /*isMiniboss*/) override {
        Boss::Init(newLevel, type);
        SetAnimation(aniStart);
    }

    /// An egg neither walks nor decides, wherever it lies, or it would never hatch.
    void UpdateMe1() override {}

private:
    void Decide(float /*distance*/) override {}

    void OnClipEnd(const std::string& clip) override {
        if (clip == aniStart) Run(Ripen());
        if (clip == aniEnd) Hatch();
    }

    Routine Ripen() {
        Idle();
        co_await Seconds(static_cast<float>(Random::Range(1, 3)));
        PlayOnce(aniEnd);
    }

    void Hatch() {
        SoundManager::PlayClip(TypeClip::eSpiderDie);
        ObjectPool::Spawn<EnemyControl>(objSpider, node().position).Init(level, enemyType);
        ObjectPool::Recycle(node());
    }

    /// Breaking one gives its bare experience, and counts neither for the score nor as a kill.
    void Die() override {
        SoundManager::PlayClip(TypeClip::enemyDie);
        node().layer = Config::LM_Dead_Enemy;
        ThrowDrops();
        SetAnimation(aniDie);
        TellQuests();
        EventDispatcher::PostEvent(EventID::LevelUp, exp);
        EventDispatcher::PostEvent(EventID::SpawnWave, Ref<Node>(node()));
    }

    void OnDeathClipEnd(const std::string& clip) override {
        if (clip != aniDie) return;
        SoundManager::PlayClip(TypeClip::eSpiderDie);
        ObjectPool::Recycle(node());
    }

    /// Hatching.
    std::string aniEnd;
    Template objSpider;
};

REGISTER_COMPONENT(Boss5Egg);

}  // namespace korvel

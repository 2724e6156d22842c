/*
 * Fires a shot at each strike event and picks its path by the distance to the hero. Start and end
 * of a strike both lead to Fire, so a clip that has both events shoots twice. Lob sets a velocity
 * on the shot's body, while ShootDown leaves the flight to its BulletControl.
 */
#include "game/enemies/EnemyShoot.h"

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/core/behaviours/MovementCurve.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Ballistics.h"

namespace korvel {
namespace {

constexpr float shotVolume = 0.7f;
constexpr float closeRange = 2;
constexpr float closeAngle = -30;
constexpr float closeSecondsPerUnit = 0.1f;
constexpr float lobAngle = 30;
constexpr Vec2 lobStretch{1.5f, 1};

}  // namespace

REGISTER_COMPONENT(EnemyShoot);

void EnemyShoot::Fields(FieldVisitor& field) {
    EnemyControl::Fields(field);
    field("bullet", bullet);
    field("posGun", posGun);
    field("distanceTarget", distanceTarget);
}

std::string EnemyShoot::Problem() const {
    return bullet && posGun ? EnemyControl::Problem() : "it needs a bullet and posGun";
}

void EnemyShoot::Fire() {
    SoundManager::PlayClip(TypeClip::enemy2, shotVolume);
    Node& shot = LaunchAttack(this, bullet, posGun->WorldPosition());
    // A hero at exactly 2 units still counts as close.
    GetDistance() > closeRange ? Lob(shot) : ShootDown(shot);
}

void EnemyShoot::ShootDown(Node& shot) const {
    shot.flipped = ToHero().x < 0;
    shot.angle = closeAngle;
    const Ref<BulletControl> flight = shot.Get<BulletControl>();
    // The angle is the same for both sides; the sign of the direction tells left from right.
    flight->MoveTimed(shot.flipped ? -1 : 1, closeAngle, closeSecondsPerUnit);
}

void EnemyShoot::Lob(Node& shot) const {
    if (auto* curve = shot.Get<MovementCurve>()) curve->Init();
    const auto scatter = static_cast<float>(Random::Range(-1, 1));
    // With the default distance of 2, a scatter of -1 gives 1 for a hero on the right and -3 for
    // one on the left.
    const float offset = scatter + (ToHero().x > 0 ? distanceTarget : -distanceTarget);
    const Ref<Rigidbody> body = shot.Get<Rigidbody>();
    // There may be no solution, and then the velocity is left untouched. Otherwise the stretch
    // makes the lob half as fast again sideways, so (4, 6) becomes (6, 6).
    if (const auto velocity = MyUtils::BallisticVel(Hero().node(), *posGun, lobAngle, offset))
        body->SetVelocity(*velocity * lobStretch);
}

}  // namespace korvel

#pragma once

namespace korvel {

class PlayerControl;

/// What the lasting pickups do to a hero, each in the form that a `BuffTimer` takes.
namespace BuffEffects {

/// Normal hits gain 150 % of the hero's attack.
void Damage(PlayerControl& hero, bool on);
/// For either side, they gain 20 % of the player's attack, raised by the player's rank.
void ArenaDamage(PlayerControl& hero, bool on);
void Shield(PlayerControl& hero, bool on);
void Speed(PlayerControl& hero, bool on);

}  // namespace BuffEffects

}  // namespace korvel

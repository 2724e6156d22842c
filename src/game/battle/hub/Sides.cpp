/*
 * Moves a whole node tree between the player's and the enemy's side by swapping tags, physics
 * layers and attack ownership. Two constant tables describe the sides, and both public functions
 * run the same walk with the tables exchanged.
 */
#include "game/battle/hub/Sides.h"

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/Config.h"

namespace korvel {
namespace {

struct Side {
    TypeCharacter character;
    const char* bodyTag;
    const char* attackTag;
    const char* bodyLayer;
    const char* attackLayer;
};

constexpr Side playerSide{TypeCharacter::Actor, Config::TAG_PLAYER, Config::TAG_PLAYER_ATT,
                          Config::LAYER_PLAYER, Config::LAYER_PLAYER_ATK};
constexpr Side enemySide{TypeCharacter::Enemy, Config::TAG_ENEMY, Config::TAG_ATK_ENEMY,
                         Config::LAYER_ENEMY, Config::LAYER_ENEMY_ATK};

void SwitchTag(Node& node, const Side& from, const Side& to) {
    // A node with neither of the old side's tags keeps its own, so a node already moved is left
    // alone.
    if (node.tag == from.bodyTag) {
        node.tag = to.bodyTag;
    } else if (node.tag == from.attackTag) {
        node.tag = to.attackTag;
        if (Sided* attack = node.Get<Sided>()) attack->typeChar = to.character;
    }
}

void SwitchSide(Node& target, const Side& from, const Side& to) {
    const int bodyLayer = Layers::Physics(from.bodyLayer);
    const int attackLayer = Layers::Physics(from.attackLayer);
    target.ForEach([&](Node& node) {
        SwitchTag(node, from, to);
        // Layers are matched apart from tags. The second test sees the result of the first, so one
        // side's body layer must differ from the other's attack layer.
        if (node.layer == bodyLayer) node.layer = Layers::Physics(to.bodyLayer);
        if (node.layer == attackLayer) node.layer = Layers::Physics(to.attackLayer);
    });
}

}  // namespace

void ChangeLayerToEnemy(Node& target) {
    SwitchSide(target, playerSide, enemySide);
}

void ChangeLayerToPlayer(Node& target) {
    SwitchSide(target, enemySide, playerSide);
}

}  // namespace korvel

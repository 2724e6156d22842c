#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace korvel {

/// A player of the arena and the hero that fights for them, as the server tells it.
struct LeaderboardArenaInfo {
    void Fields(FieldVisitor& field) {
        field("rank_arena", rank_arena);
        field("elo", elo);
        field("user_id", user_id);
        field("username", username);
        field("total_match", total_match);
        field("total_win", total_win);
        field("damage", damage);
        field("hp", hp);
        field("pet", pet);
        field("level", level);
        field("hero_arena", hero_arena);
        field("skin_arena", skin_arena);
    }

    int rank_arena = 0;
    int elo = 0;
    std::string user_id;
    std::string username;
    int total_match = 0;
    int total_win = 0;
    /// Numbers written as text; empty for a player who has shown no hero yet.
    std::string damage;
    std::string hp;
    /// A `TypePet`, 0 for none.
    int pet = 0;
    int level = 0;
    /// Counted from 0, unlike a `HeroType`.
    int hero_arena = 0;
    int skin_arena = 0;
};

}  // namespace korvel

/*
 * Loads the rivals from a table and writes them into players and scores, where the boards treat
 * them as ordinary rows. Enrol has to run before PostScores, which looks them up by name.
 */
#include "server/Rivals.h"

#include "engine/base/Random.h"
#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"

namespace korvel::server {
namespace {

const ContentRule rivalsRead([] { Rivals::Load(); });

}  // namespace

void Rivals::Rival::Fields(FieldVisitor& field) {
    field("name", name);
    field("elo", elo);
    field("hero", hero);
    field("skin", skin);
    field("level", level);
    field("pet", pet);
    field("damage", damage);
    field("hp", hp);
    field("score", score);
}

Rivals Rivals::Load() {
    return LoadTable<Rivals>("online/rivals");
}

void Rivals::Enrol(Database& database) const {
    for (const Rival& rival : rivals) {
        // An existing name is left alone. If a person holds it, the is_rival test in the update
        // below spares that person, and the rival stays out.
        database.Run("INSERT OR IGNORE INTO players (name, is_rival) VALUES (?, 1)", rival.name);
        // A record that could have earned the rating, at 25 for a win and 50 for a loss.
        const int losses = 2 + rival.elo / 100;
        const int wins = rival.elo / 25 + 2 * losses;
        database.Run(
            "UPDATE players SET elo = ?, matches = ?, wins = ?, hero = ?, skin = ?, level = ?, pet "
            "= ?, damage = ?, hp = ? "
            "WHERE name = ? AND is_rival",
            rival.elo, wins + losses, wins, rival.hero, rival.skin, rival.level, rival.pet,
            rival.damage, rival.hp, rival.name);
    }
}

void Rivals::PostScores(Database& database, int season) const {
    // Seeded by the season alone, so a given season draws the same form on any server with the
    // same table.
    RandomStream form(static_cast<uint64_t>(season));
    for (const Rival& rival : rivals) {
        // A draw of 95 turns a score of 2000 into 1900. A second call for the same season would
        // break the key of scores and throw.
        database.Run(
            "INSERT INTO scores SELECT ?, id, ?, hero, skin FROM players WHERE name = ? AND "
            "is_rival",
            season, rival.score * form.Range(80, 121) / 100, rival.name);
    }
}

}  // namespace korvel::server

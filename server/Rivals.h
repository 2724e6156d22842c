#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "server/Database.h"

namespace korvel::server {

/// The house's own players, so that one person alone has opponents and boards to climb.
struct Rivals {
    struct Rival {
        void Fields(FieldVisitor& field);

        std::string name;
        int elo = 0;
        int hero = 0;
        int skin = 0;
        int level = 0;
        int pet = 0;
        int damage = 0;
        int hp = 0;
        /// What it scores in the tournament, give or take.
        int score = 0;
    };

    static Rivals Load();

    void Fields(FieldVisitor& field) { field("rivals", rivals); }

    /// Adds them to the players, or brings them up to date with the table.
    void Enrol(Database& database) const;
    void PostScores(Database& database, int season) const;

    std::vector<Rival> rivals;
};

}  // namespace korvel::server

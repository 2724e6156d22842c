#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Template.h"
#include "game/core/heroes/TypePet.h"

namespace korvel {

/// A pet's stats at one level.
struct PetInfo {
    int level = 0;
    float damage = 0;
    float hp = 0;
    float critDamge = 0;
    float critRate = 0;
    /// What it takes to get here from the level before.
    float exp = 0;
};

/// A pet in the catalogue. The player's progress with it lives in the preferences.
struct PetInfos {
    /// An index into `levelPet`, whatever is stored.
    int CurrLevelPet() const;
    void SetCurrLevelPet(int level) const;
    int CurrExp() const;
    void SetCurrExp(int exp) const;
    bool IsBuy() const;
    void SetIsBuy(bool owned) const;

    /// By the rows' own `level`; the first row when none has it.
    const PetInfo& FindLevel(int level) const;

    Template prefab;
    Picture icon;
    TypePet idPet = TypePet::none;
    std::string namePet;
    /// A term.
    std::string des;
    std::vector<PetInfo> levelPet;
};

/// What a battle needs to summon a pet.
struct PetInfosInGame {
    Template prefab;
    Picture icon;
    PetInfo info;
};

/// One pet's progress in a cloud backup, which goes by position and leaves `idPet` at `none`.
struct PetInfosBackUp {
    void Fields(FieldVisitor& field);

    TypePet idPet = TypePet::none;
    int currLevelPet = 0;
    int currExp = 0;
    bool isBuy = false;
};

/// The pet catalogue.
struct DataPet {
    /// The pet at the player's level for it.
    std::optional<PetInfosInGame> FindPet(TypePet typePet) const;

    std::vector<PetInfos> listPet;
};

}  // namespace korvel

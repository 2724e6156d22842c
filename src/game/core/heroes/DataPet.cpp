/*
 * Joins the pet catalogue to the player's progress, which is read from the preferences at each
 * call and never cached here. Each value has its own key, made of a prefix and the pet's name.
 * `FindPet` combines both sides into what a battle takes.
 */
#include "game/core/heroes/DataPet.h"

#include "engine/base/Lists.h"
#include "engine/io/Prefs.h"
#include "game/core/Config.h"

namespace korvel {

namespace {

// The enumerator's name is part of the key, so renaming a pet would cut it off from its stored
// progress.
std::string Key(std::string prefix, TypePet pet) {
    return prefix.append(NameOf(pet));
}

}  // namespace

int PetInfos::CurrLevelPet() const {
    return ClampIndex(levelPet, Prefs::GetInt(Key(Config::DATA_LEVEL_PET, idPet)));
}

void PetInfos::SetCurrLevelPet(int level) const {
    Prefs::SetInt(Key(Config::DATA_LEVEL_PET, idPet), level);
}

int PetInfos::CurrExp() const {
    return Prefs::GetInt(Key(Config::DATA_EXP_PET, idPet));
}

void PetInfos::SetCurrExp(int exp) const {
    Prefs::SetInt(Key(Config::DATA_EXP_PET, idPet), exp);
}

bool PetInfos::IsBuy() const {
    return Prefs::GetInt(Key(Config::DATA_BUY_PET, idPet)) == 1;
}

void PetInfos::SetIsBuy(bool owned) const {
    Prefs::SetInt(Key(Config::DATA_BUY_PET, idPet), owned ? 1 : 0);
}

// This matches the number written in the row, whereas `CurrLevelPet` gives a position in the
// table; the two need not agree.
const PetInfo& PetInfos::FindLevel(int level) const {
    const PetInfo* row = FindBy(levelPet, &PetInfo::level, level);
    return row ? *row : AtClamped(levelPet, 0);
}

void PetInfosBackUp::Fields(FieldVisitor& field) {
    field("idPet", idPet);
    field("currLevelPet", currLevelPet);
    field("currExp", currExp);
    field("isBuy", isBuy);
}

// Empty for a pet that is not in the catalogue. Whether the player owns the pet is not checked.
std::optional<PetInfosInGame> DataPet::FindPet(TypePet typePet) const {
    const PetInfos* pet = FindBy(listPet, &PetInfos::idPet, typePet);
    if (!pet) return std::nullopt;
    return PetInfosInGame{pet->prefab, pet->icon, AtClamped(pet->levelPet, pet->CurrLevelPet())};
}

}  // namespace korvel

#pragma once

#include <string>

#include "engine/ui/Terms.h"

namespace korvel {

struct HeroInfo;

/// What a hero's skill does at its saved level: the term "P2S3" for the third skill of hero 2, with
/// the damage of each of its hits worked out from the hero's base attack.
struct SkillDescription {
    static SkillDescription Of(const HeroInfo& hero, int index);

    std::string term;
    TermParameters parameters;
};

/// A number as these texts highlight it.
std::string Highlight(const std::string& value);

}  // namespace korvel

/*
 * Shows a hero in a given skin on the `AnimatedFigure` of its own node, finding the figure through
 * the hero's portrait.
 */
#include "game/menu/widgets/HeroFigure.h"

#include "engine/animation/AnimatedFigure.h"
#include "game/core/DataControl.h"

namespace korvel {
namespace {

/// A hero's portrait is a picture on the drawing of its figure.
std::string FigureOf(const HeroInfo& hero) {
    const std::string& portrait = hero.iconHero.Name();
    // "a/b/c" gives "a/b". A name without a slash is kept whole.
    return portrait.substr(0, portrait.rfind('/'));
}

}  // namespace

void HeroFigure::Show(HeroType heroType, int skin) {
    AnimatedFigure& shown = *node().Get<AnimatedFigure>();
    const std::string figure = FigureOf(*DataControl::Ins->FindHero(heroType));
    shown.visible = !figure.empty();
    if (figure.empty()) return;
    // Setting the same figure again would restart its animation, so then only the skin changes.
    if (shown.figure != figure) {
        shown.SetFigure(figure);
        shown.Play(0, shown.clip, true);
    }
    shown.SetSkin(DataControl::Ins->FindSkin(heroType, skin));
}

REGISTER_COMPONENT(HeroFigure);

}  // namespace korvel

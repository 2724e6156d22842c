#include <algorithm>
#include <vector>

#include "engine/render/Canvas.h"

namespace korvel {
namespace {

constexpr float arrowGap = 32;
constexpr float screenMargin = 16;
/// A frame about a door at the screen's edge stays whole, this far inside it.
constexpr float frameMargin = 4;

}  // namespace

/// Lays its node over the things that a hint is about, and sets the hint's card above or below
/// them, wherever there is more room.
class Spotlight : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("targets", targets);
        field("padding", padding);
        field("cardGap", cardGap);
        field("cardShift", cardShift);
        field("cardSide", cardSide);
        field("card", card);
        field("arrow", arrow);
        field("arrowBeside", arrowBeside);
    }

private:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

    void Follow() {
        if (targets.empty()) return;
        Rect lit{canvasSize, -canvasSize};
        for (const Ref<Node>& target : targets) {
            const Rect area = target->WorldTransform().Bounds(target->LocalRect());
            lit = lit.Including(area.min).Including(area.max);
        }
        const Rect screen = Rect::Around(Vec2(0), canvasSize - 2 * frameMargin);
        const Rect framed = Rect{lit.min - padding, lit.max + padding}.Intersection(screen);
        node().size = framed.Size();
        node().SetWorldPosition(framed.Center());
        PlaceCard(framed.Center());
    }

    void PlaceCard(Vec2 centre) {
        const float side = cardSide != 0 ? cardSide : centre.y < 0 ? 1 : -1;
        const float edge = node().size.y / 2;
        const float reach = (canvasSize.x - card->size.x) / 2 - screenMargin;
        card->position = {std::clamp(centre.x, -reach, reach) + cardShift - centre.x,
                          side * (edge + cardGap + card->size.y / 2)};
        if (arrowBeside) {
            // In a column of buttons, an arrow above or below would sit on the next one.
            const float inward = centre.x > 0 ? -1 : 1;
            arrow->position = {inward * (node().size.x / 2 + arrowGap), 0};
            arrow->angle = -inward * 90;
            arrow->scale.y = 1;
            return;
        }
        arrow->position.y = side * (edge + arrowGap);
        arrow->scale.y = side;
    }

    std::vector<Ref<Node>> targets;
    Vec2 padding{8};
    float cardGap = 64;
    /// Sideways, to keep the card off something that the player should still see.
    float cardShift = 0;
    /// 1 puts the card above the targets and -1 below, where the side with more room would hide
    /// what the hint is about; 0 takes the side with more room.
    float cardSide = 0;
    Ref<Node> card;
    /// Drawn pointing down.
    Ref<Node> arrow;
    /// Points at the targets from their inner side instead of from the card's side.
    bool arrowBeside = false;
};

REGISTER_COMPONENT(Spotlight);

}  // namespace korvel

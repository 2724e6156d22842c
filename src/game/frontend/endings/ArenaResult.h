#pragma once

#include "game/modes/arena/ArenaLobby.h"

namespace korvel {

class Image;
class PlayerControl;
class Text;
class UIRankUp;

/// The arena's panel on the victory and defeat screens: the rating's change and the rank reached.
class ArenaResult : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Settles the fight with the lobby, and shows what came of it.
    void Settle(bool isWin, const PlayerControl& hero);

private:
    void ShowStanding(const ArenaOutcome::Standing& reached, bool isWin);

    Ref<Text> txtElo;
    /// All that needs the player's own record.
    Ref<Node> standing;
    Ref<Image> imgRankCurr;
    Ref<Image> imgRankNext;
    Ref<Text> txtRankCurr;
    Ref<Text> txtRankNext;
    Ref<Text> txtRatioElo;
    Ref<Image> imgEloSlider;
    /// Only the victory screen has one.
    Ref<UIRankUp> rankUp;
};

}  // namespace korvel

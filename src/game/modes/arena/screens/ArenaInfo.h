#pragma once

#include <string>
#include <vector>

#include "game/menu/popups/PopupBase.h"

namespace korvel {

class CanvasArena;
class Image;
class Text;

/// What the player's rank is, what it gives, and how far the next one is.
class ArenaInfo : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Each benefit translated with its own number in it, a line each.
    static std::string BenefitLines(const std::vector<std::string>& benefit);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<CanvasArena> lobby;
    Ref<Text> txtPower;
    Ref<Text> txtWinRate;
    Ref<Text> txtTotalMatch;
    Ref<Text> txtNeedElo;
    Ref<Text> txtBenefit;
    Ref<Text> txtElo;
    Ref<Image> imgElo;
    Ref<Image> imgRank1;
    Ref<Image> imgRank2;
    /// Shown in place of the rank while the board has not told it.
    Ref<Node> goWaiting;
    Ref<Node> goRank;
};

}  // namespace korvel

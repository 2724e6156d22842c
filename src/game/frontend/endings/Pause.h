#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "game/frontend/endings/BattlePopup.h"

namespace korvel {

class Image;

/// The pause screen, which holds the game for as long as it shows. Whoever leaves the tutorial
/// battle from here has finished it.
class Pause : public BattlePopup {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Back to the fight, at once.
    void Resume();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowProgress();
    void ShowSwitches();
    void OnClickSound();
    void OnClickMusic();
    void Quit();
    void Restart();
    void ReturnToTutorial();

    Ref<Image> btnSound;
    Ref<Image> btnMusic;
    /// On and off.
    std::vector<Picture> iconSound;
    Ref<Text> txtRecord;
    Ref<Text> txtHighRecord;

    bool interruptsTutorial = false;
};

}  // namespace korvel

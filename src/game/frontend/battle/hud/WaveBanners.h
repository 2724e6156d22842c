#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class Text;

/// The wave's plaque, and the banners that announce and close waves. The tree animates them.
class WaveBanners : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetWave(int wave);
    void ShowWave(int wave);
    void ClearWave();
    void FinalWave();
    void HideAll();

private:
    Routine SlideBanner();

    Ref<Text> txtWave;
    Ref<Text> txtWaveShow;
    // Each plays once when it is shown, and then hides itself.
    Ref<Node> banner;
    Ref<Node> imgClear;
    Ref<Node> finalWave;

    RoutineHandle slide;
};

}  // namespace korvel

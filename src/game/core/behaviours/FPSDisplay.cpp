#include "engine/base/Numbers.h"
#include "engine/base/Time.h"
#include "engine/ui/Text.h"

namespace korvel {

/// Shows the frame rate, smoothed over about ten frames.
class FPSDisplay : public Component {
public:
    void Fields(FieldVisitor& field) override { field("txtFps", txtFps); }

private:
    void Update() override {
        deltaTime += (Time::RealDelta() - deltaTime) * 0.1f;
        if (txtFps) txtFps->SetText("FPS: " + Numbers::F0(1 / deltaTime));
    }

    Ref<Text> txtFps;
    float deltaTime = 0;
};

REGISTER_COMPONENT(FPSDisplay);

}  // namespace korvel

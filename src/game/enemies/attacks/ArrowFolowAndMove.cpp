#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/enemies/attacks/StickingBlade.h"

namespace korvel {

/// An arrow that flies along its own x axis, a little unevenly.
class ArrowFolowAndMove : public StickingBlade {
public:
    void Fields(FieldVisitor& field) override {
        StickingBlade::Fields(field);
        field("isAuto", isAuto);
    }

    void Show() { StartFlight(); }

private:
    void OnEnable() override {
        StickingBlade::OnEnable();
        if (isAuto) Show();
    }

    void Fly() override {
        node().Translate({(speedMove + Random::Range(0.0f, 4.0f)) * Time::Delta(), 0});
    }

    /// It flies as soon as it is enabled.
    bool isAuto = false;
};

REGISTER_COMPONENT(ArrowFolowAndMove);

}  // namespace korvel

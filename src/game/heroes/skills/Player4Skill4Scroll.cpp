#include "game/core/behaviours/RepeatBG.h"

namespace korvel {

/// Sends pictures up or down without end, five of their heights in a pass.
class Player4Skill4Scroll : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("img", img);
        field("speed", speed);
    }

    std::string Problem() const override {
        if (img.size() != speed.size()) return "each img needs a speed";
        return std::ranges::count(speed, 0.0f) > 0 ? "a pass cannot take no time" : "";
    }

private:
    void OnEnable() override {
        constexpr float tenthsInAPass = 50;
        for (size_t i = 0; i < img.size(); ++i) {
            img[i]->isHor = false;
            img[i]->timeMove = std::abs(speed[i]) / tenthsInAPass;
            img[i]->sign = speed[i] > 0 ? -1 : 1;
        }
    }

    std::vector<Ref<RepeatBG>> img;
    /// The seconds of a pass. With a positive number the picture falls.
    std::vector<float> speed;
};

REGISTER_COMPONENT(Player4Skill4Scroll);

}  // namespace korvel

#include <cmath>

#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/local/SystemSheet.h"

namespace korvel {

/// What stands in for a full-screen ad: it counts down, and has then been watched to the end.
class AdCard : public SystemSheet {
public:
    void Fields(FieldVisitor& field) override {
        field("seconds", seconds);
        field("count", count);
        field("dial", dial);
    }

private:
    void OnEnable() override {
        SystemSheet::OnEnable();
        left = seconds;
        ShowLeft();
    }

    void Update() override {
        left -= Time::RealDelta();
        if (left > 0) {
            ShowLeft();
        } else {
            Close(true);
        }
    }

    void ShowLeft() {
        count->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        dial->fill = left / seconds;
    }

    float seconds = 5;
    Ref<Text> count;
    Ref<Image> dial;
    float left = 0;
};

REGISTER_COMPONENT(AdCard);

}  // namespace korvel

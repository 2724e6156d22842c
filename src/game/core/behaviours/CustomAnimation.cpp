#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace korvel {

/// Shows pictures in turn on the node's sprite, or else on its image.
class CustomAnimation : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("icon", icon);
        field("frame", frame);
    }

private:
    void OnEnable() override { Rerun(playing, Play()); }

    Picture* Shown() const {
        if (Sprite* sprite = node().Get<Sprite>()) return &sprite->image;
        if (Image* image = node().Get<Image>()) return &image->image;
        return nullptr;
    }

    Routine Play() {
        for (size_t i = 0; !icon.empty() && Shown(); i = (i + 1) % icon.size()) {
            *Shown() = icon[i];
            co_await Seconds(frame);
        }
    }

    std::vector<Picture> icon;
    /// The seconds for which each shows.
    float frame = 0.1f;
    RoutineHandle playing;
};

REGISTER_COMPONENT(CustomAnimation);

}  // namespace korvel

#include "engine/render/ScreenSaver.h"
#include "game/core/services/LongLived.h"

namespace korvel {

/// Lets its node outlast scenes, and keeps the screen awake. There is only ever one.
class DontDestroy : public Component {
    void OnCreate() override {
        BecomeLongLived(Ins, *this);
        KeepScreenAwake();
    }

    static inline Ref<DontDestroy> Ins;
};

REGISTER_COMPONENT(DontDestroy);

}  // namespace korvel

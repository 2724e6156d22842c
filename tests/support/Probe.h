#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace korvel {

/// Writes its callbacks into a diary as "node.callback ", and lets a test act inside them.
class Probe : public Component {
public:
    /// Everything written since the last call.
    static std::string TakeDiary() { return std::exchange(diary, {}); }

    void Fields(FieldVisitor& field) override {
        field("other", other);
        field("number", number);
    }

    Ref<Node> other;
    int number = 0;
    int updates = 0;
    Action onEnable;
    Action onDisable;

private:
    void OnCreate() override { Write("create"); }
    void OnEnable() override { Write("enable", onEnable); }
    void Start() override { Write("start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Write("disable", onDisable); }
    void OnDestroy() override { Write("destroy"); }

    void Write(const char* callback, const Action& action = {});

    static inline std::string diary;
};

}  // namespace korvel

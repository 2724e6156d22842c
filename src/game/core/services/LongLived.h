#pragma once

#include "engine/scene/Scene.h"

namespace korvel {

/// The start-up rule of a service that outlasts scenes. The first to be created becomes `ins`; a
/// later one destroys its own node and is told false. Give each service a node of its own.
///     static inline Ref<SoundManager> Ins;
///     void OnCreate() override { if (BecomeLongLived(Ins, *this)) LoadClips(); }
template <std::derived_from<Component> T>
bool BecomeLongLived(Ref<T>& ins, T& service) {
    if (ins && ins != &service) {
        service.node().Destroy();
        return false;
    }
    ins = service;
    Scene::KeepAcrossScenes(service.node());
    return true;
}

}  // namespace korvel

/*
 * Instantiates the local services as one node tree and keeps it across scene changes. `Ins` is set
 * at the end of `Launch`, so outcomes can be chosen through it only after that call.
 */
#include "platform/local/LocalPlatform.h"

#include "engine/scene/Scene.h"

namespace korvel {

LocalPlatform& LocalPlatform::Launch() {
    Node& root = Scene::Instantiate({"platform/local"});
    Scene::KeepAcrossScenes(root);
    Ins = root.Get<LocalPlatform>();
    return *Ins;
}

void LocalPlatform::Fields(FieldVisitor& field) {
    field("remote", remote);
    field("ads", ads);
    field("videos", videos);
    field("purchases", purchases);
    field("social", social);
    field("links", links);
}

void LocalPlatform::SetAds(Outcome outcome) {
    ads->outcome = outcome;
    videos->outcome = outcome;
}

REGISTER_COMPONENT(LocalPlatform);

}  // namespace korvel

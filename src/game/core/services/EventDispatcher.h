#pragma once

#include <functional>
#include <map>
#include <variant>

#include "engine/scene/Component.h"
#include "game/core/progress/TypeQuest.h"

namespace korvel {

/// What each carries:
///     SpawnWave          Ref<Node>, the enemy that is gone
///     LevelUp            float, the experience earned
///     UpdateUiShop       int, the shop's tab
///     Quest, Reward      TypeQuest
///     notification       int, a badge's code
///     DailyQuest         int, the quest's id
/// The others carry nothing.
NAMED_ENUM(EventID, None, SpawnWave, LevelUp, KillEnemyBoss2, UpdateUiShop, Quest, Reward,
           notification, countVideo, DailyQuest, CompleteBigsale, ChangeMeat);

using EventPayload = std::variant<std::monostate, int, float, TypeQuest, Ref<Node>>;

/// The event bus. An event has one listener, the last to register, which runs inside the post for
/// as long as its owner lives:
///     EventDispatcher::RegisterListener<float>(EventID::LevelUp, *this, [this](float exp) {...});
///     EventDispatcher::PostEvent(EventID::LevelUp, 12.5f);
class EventDispatcher : public Component {
public:
    void Fields(FieldVisitor& field) override { field("dontDestroy", dontDestroy); }

    /// Where there is no bus, this makes one that ends with the present scene.
    static EventDispatcher& Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    /// For a listener that has no use for the payload.
    static void RegisterListener(EventID id, Object& owner, Action callback);

    /// A post with another kind of payload is an error.
    template <class Payload>
    static void RegisterListener(EventID id, Object& owner,
                                 std::type_identity_t<std::function<void(Payload)>> callback) {
        Listen(id, owner, [id, callback = std::move(callback)](const EventPayload& payload) {
            const Payload* value = std::get_if<Payload>(&payload);
            value ? callback(*value) : ReportWrongPayload(id);
        });
    }

    static void RemoveListener(EventID id);
    static void ClearAllListener();
    static void PostEvent(EventID id, const EventPayload& payload = {});

    // A second channel, on which every listener hears every post.
    static void RegisterGamePlay(Object& owner, Action callback);
    static void PostEventGamePlay();

private:
    using Listener = std::function<void(const EventPayload&)>;

    static void Listen(EventID id, Object& owner, Listener listener);
    static void ReportWrongPayload(EventID id);

    void OnCreate() override;

    static inline Ref<EventDispatcher> instance;

    bool dontDestroy = false;
    std::map<EventID, Listener> listeners;
    Signal<> listenerGamePlay;
};

}  // namespace korvel

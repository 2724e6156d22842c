#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "KitTest.h"
#include "engine/audio/Audio.h"
#include "engine/base/Fields.h"

namespace korvel {

/// Notes each copy of a template as it comes out of the pool: when, and where.
class SpawnLog {
public:
    struct Entry {
        float time;
        Vec2 position;
        float angle;
        bool flipped;
    };

    /// A copy that leaps further than `leap` in a frame counts as a new one: the pool may hand out
    /// in one frame the copy that it has taken back in it.
    explicit SpawnLog(Template source, float leap = 1e9f) : source(std::move(source)), leap(leap) {}
    /// Call once a frame.
    void Look();

    std::vector<Entry> entries;

private:
    Template source;
    float leap;
    std::map<const Node*, Vec2> out;
};

/// A kit's moments, told by the clock: when a sound began, when something came on or went off.
class KitTimesTest : public KitTest {
protected:
    /// Every hero sound, and the dash's.
    static const std::vector<std::string>& HeroSounds();

    /// Steps frame by frame for the time, noting each sound as it begins.
    std::vector<std::string> Listen(float seconds, const std::function<void()>& each = {});
    /// The seconds from now at which `becomes` first holds, or -1.
    float TimeUntil(const std::function<bool()>& becomes, float seconds);

    /// A number that the hero's template gives its kit.
    static float Setting(Component& component, std::string_view name);

    static int Spawned(const Template& source) { return ObjectPool::CountSpawned(source); }
    static float Now();

    /// From now on notes when the hero's clips start, fire their events and complete:
    /// "start skill5", "event skill5 start", "complete skill5".
    void KeepDiary(PlayerControl& hero);
    /// From now on, after the kit's own reaction, hands each of those moments to `note`.
    static void WatchClips(PlayerControl& hero, std::function<void(const std::string&)> note);
    /// When the entry was first written, or -1.
    float When(const std::string& entry) const;

    /// Steps for the time, noting the copies of the hero's kit object; `each` looks on after
    /// every frame. See SpawnLog for `leap`.
    std::vector<SpawnLog::Entry> Log(size_t object, float seconds,
                                     const std::function<void(const SpawnLog&)>& each = {},
                                     float leap = 1e9f);

    std::vector<std::pair<std::string, float>> diary;
};

/// One hero on the field, its diary kept from the start.
template <HeroType type>
class HeroTimesTest : public KitTimesTest {
protected:
    void SetUp() override {
        Play(type);
        KeepDiary(Hero());
    }
};

}  // namespace korvel

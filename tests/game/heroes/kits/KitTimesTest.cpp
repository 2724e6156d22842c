/*
 * Gives the kit tests their clock: it steps the game frame by frame and notes when sounds begin,
 * clips reach their moments, conditions come true and pooled copies appear. Sounds and copies are
 * polled, by comparing each frame with the one before, while clip moments arrive through the
 * figure's signals and go into the diary. A separate field visitor reads single numbers out of a
 * component by name.
 */
#include "KitTimesTest.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/base/Time.h"

namespace korvel {
namespace {

/// Finds one number among a component's fields and leaves everything else alone.
class NumberReader : public FieldVisitor {
public:
    explicit NumberReader(std::string_view name) : name(name) {}

    bool IsReading() const override { return false; }
    bool EnterField(std::string_view field) override {
        // Only the component's own fields are compared; a field of the same name nested inside
        // another is refused.
        if (depth > 0 || field != name) return false;
        ++depth;
        return true;
    }
    void EnterElement(size_t) override {}
    void Leave() override { --depth; }
    bool BeginRecord() override { return false; }
    void EndRecord() override {}
    // Reporting no elements, and declining records above, keeps the visitor out of nested data.
    size_t BeginList(size_t) override { return 0; }
    void Value(bool&) override {}
    // Whole numbers and enum values are turned into floats too, so one result type serves all
    // number fields.
    void Value(int64_t& value) override { found = static_cast<float>(value); }
    void Value(float& value) override { found = value; }
    void Value(std::string&, Names) override {}
    void Value(int& value, const EnumNames&) override { found = static_cast<float>(value); }
    void Fail(std::string_view) override {}

    // Stays empty if no field has the name, or if the field holds a bool or a string.
    std::optional<float> found;

private:
    // A view, not a copy: the caller's text must outlive the reader.
    std::string_view name;
    int depth = 0;
};

}  // namespace

// The list is built at the first call and then kept. It tries every ending with every hero and
// keeps the names that have a sound; "Atk5" and "atk5" are separate entries because the names
// differ in case.
const std::vector<std::string>& KitTimesTest::HeroSounds() {
    static const std::vector<std::string> sounds = [] {
        std::vector<std::string> names = {"dash"};
        for (const char* hero : {"player1", "player2", "player3", "player4", "player5"}) {
            for (const char* sound :
                 {"Atk",     "Atk2",       "Atk3",     "Atk4",       "Atk5",    "atk5",
                  "Atk12",   "Atk5Skill1", "Skill1",   "Skill11",    "Skill12", "Skill2",
                  "Skill21", "Skill22",    "Skill3",   "Skill4",     "Skill5",  "Skill51",
                  "Skill52", "Skill53",    "JumpXoay", "jumpDownAtk"}) {
                const std::string name = std::string(hero) + sound;
                if (Audio::HasSound("sounds/" + name)) names.push_back(name);
            }
        }
        return names;
    }();
    return sounds;
}

// A sound counts as begun when it plays now but did not in the previous look. Once it falls silent
// it may be noted again, but a restart without a silent frame between goes unnoticed. `each` runs
// after the look and before the step.
std::vector<std::string> KitTimesTest::Listen(float seconds, const std::function<void()>& each) {
    std::set<std::string> playing;
    std::vector<std::string> begun;
    for (int frame = 0; frame < seconds * fps; ++frame) {
        for (const std::string& sound : HeroSounds()) {
            const bool now = Audio::IsPlaying("sounds/" + sound);
            if (!now) {
                playing.erase(sound);
                continue;
            }
            if (!playing.contains(sound)) begun.push_back(sound);
            playing.insert(sound);
        }
        if (each) each();
        Step();
    }
    return begun;
}

float KitTimesTest::TimeUntil(const std::function<bool()>& becomes, float seconds) {
    const float start = Now();
    // The condition is tested before the first step, so one that already holds gives 0. The `<=`
    // allows a last look once the full time has passed.
    for (int frame = 0; frame <= seconds * fps; ++frame) {
        if (becomes()) return Now() - start;
        Step();
    }
    return -1;
}

float KitTimesTest::Setting(Component& component, std::string_view name) {
    NumberReader reader(name);
    component.Fields(reader);
    // A wrong name fails the test but does not stop it; the caller then goes on with 0.
    EXPECT_TRUE(reader.found) << name;
    return reader.found.value_or(0);
}

void KitTimesTest::KeepDiary(PlayerControl& hero) {
    WatchClips(hero, [this](const std::string& moment) { diary.emplace_back(moment, Now()); });
}

// Each of the three handlers keeps its own copy of `note`, so whatever that refers to must last as
// long as the connections.
void KitTimesTest::WatchClips(PlayerControl& hero, std::function<void(const std::string&)> note) {
    AnimatedFigure& ani = *hero.ani;
    ani.started.Connect(hero, [note](const std::string& clip) { note("start " + clip); });
    ani.event.Connect(hero, [note](const std::string& clip, const std::string& name) {
        note("event " + clip + " " + name);
    });
    ani.completed.Connect(hero, [note](const std::string& clip) { note("complete " + clip); });
}

float KitTimesTest::When(const std::string& entry) const {
    for (const auto& [written, time] : diary) {
        if (written == entry) return time;
    }
    return -1;
}

std::vector<SpawnLog::Entry> KitTimesTest::Log(size_t object, float seconds,
                                               const std::function<void(const SpawnLog&)>& each,
                                               float leap) {
    // The log starts empty, so copies already out before the call are noted in the first frame as
    // well.
    SpawnLog log(Hero().listObjectSkill.at(object), leap);
    for (int frame = 0; frame < seconds * fps; ++frame) {
        Step();
        log.Look();
        if (each) each(log);
    }
    return log.entries;
}

// Compares the copies out now with those of the last look. One that was away for a look is new
// when it returns, even if the pool reuses the same node.
void SpawnLog::Look() {
    std::map<const Node*, Vec2> now;
    for (const Ref<Node>& node : ObjectPool::GetSpawned(source)) {
        const Vec2 position = node->WorldPosition();
        now[node.get()] = position;
        const auto before = out.find(node.get());
        // With a leap of 2, a copy that goes from x = 1 to x = 5 in one frame is noted again; a
        // move to x = 2 is not.
        if (before == out.end() || glm::distance(before->second, position) > leap)
            entries.push_back({Time::Now(), position, node->angle, node->flipped});
    }
    // Replacing the whole map forgets the copies that went back to the pool.
    out = std::move(now);
}

float KitTimesTest::Now() {
    return Time::Now();
}

}  // namespace korvel

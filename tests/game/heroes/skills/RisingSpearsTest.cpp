#include <map>

#include "engine/base/Time.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

using RisingSpears = HeroTest;

/// Both rows rise a pike every padding, stand a second, and sink a pike every tenth; a tenth after
/// the last has sunk the field goes back to the pool.
TEST_F(RisingSpears, RiseOneByOneStandASecondAndSinkOneByOne) {
    StartAlone({.hero = HeroType::Player4, .heroLevel = 20});
    const Template field{"heroes/kaelen/SpearField"};
    constexpr float padding = 0.08f;
    Node& spears = ObjectPool::Spawn(field, Hero().node().WorldPosition());
    const float start = Time::Now();
    std::map<std::string, float> rose;
    std::map<std::string, float> sank;
    std::map<std::string, float> lowest;
    float gone = -1;
    for (int frame = 0; frame < 3 * fps && gone < 0; ++frame) {
        for (Node* pike : spears.Children()) {
            if (!pike->name.starts_with("Ahead") && !pike->name.starts_with("Behind")) continue;
            const bool shown = pike->IsActiveSelf();
            if (shown && !rose.contains(pike->name)) {
                rose[pike->name] = Time::Now() - start;
                lowest[pike->name] = pike->position.y;
            }
            if (!shown && rose.contains(pike->name) && !sank.contains(pike->name))
                sank[pike->name] = Time::Now() - start;
        }
        Step();
        if (ObjectPool::CountSpawned(field) == 0) gone = Time::Now() - start;
    }
    ASSERT_EQ(rose.size(), 10u);
    ASSERT_EQ(sank.size(), 10u);
    for (int i = 0; i < 5; ++i) {
        for (const char* row : {"Ahead", "Behind"}) {
            const std::string pike = row + std::to_string(i + 1);
            SCOPED_TRACE(pike);
            EXPECT_NEAR(rose[pike], padding * static_cast<float>(i), 1.5f / fps);
            // From below the ground, seen at most a frame into its rise of 1.74 in a tenth.
            EXPECT_GE(lowest[pike], -1.7f - 0.01f);
            EXPECT_LE(lowest[pike], -1.7f + 1.74f / (0.1f * static_cast<float>(fps)) + 0.01f);
            EXPECT_NEAR(sank[pike], 5 * padding + 1 + 0.1f * static_cast<float>(i), 1.5f / fps);
            EXPECT_NEAR(spears.Find(pike)->position.y, 0.04f, 0.01f) << "risen to its height";
        }
    }
    EXPECT_NEAR(gone, 5 * padding + 1 + 0.5f + 0.1f, 1.5f / fps);
}

}  // namespace
}  // namespace korvel

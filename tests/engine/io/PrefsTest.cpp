#include "engine/io/Prefs.h"

#include "support/DataFiles.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

using PrefsTest = EngineTest;

class PaysOutWhenHidden : public Component {
    void OnDisable() override { Prefs::SetInt("paid", 5); }
};

TEST_F(PrefsTest, ValuesReachTheDiskInTheirFrameAndKeepTheirTypes) {
    Prefs::SetInt("a", -3);
    Prefs::SetFloat("b", 2);
    Prefs::SetString("c", "7");
    Prefs::SetInt("gone", 1);
    Prefs::Delete("gone");
    Step();
    EXPECT_EQ(DataFile("prefs.json"), R"({"a":-3,"b":2.0,"c":"7"})");

    Prefs::SetInt("a", -3);
    Step();
    EXPECT_FALSE(DataFile("prefs.json.bak")) << "nothing changed, so nothing is written";

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("a"), -3);
    EXPECT_EQ(Prefs::GetFloat("b"), 2);
    EXPECT_EQ(Prefs::GetString("c"), "7");
    EXPECT_EQ(Prefs::GetInt("c", 9), 9);

    Prefs::DeleteAll();
    Relaunch();
    EXPECT_FALSE(Prefs::Has("a"));
}

TEST_F(PrefsTest, WhatIsSetWhileQuittingIsKept) {
    Scene::Create("Screen").Add<PaysOutWhenHidden>();
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("paid"), 5);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
    int number = 0;
    for (const std::string& damage : std::vector<std::string>{
             R"({"a":)", "", "[1]", R"({"b":1,"a":[]})", {"\x89\0\xff\x01", 4}}) {
        for (const int value : {1, 2}) {
            Prefs::SetInt("a", value);
            Step();
        }
        PutDataFile("prefs.json", damage);
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("a"), 1) << damage;
        EXPECT_FALSE(Prefs::Has("b"));
        EXPECT_EQ(DataFile("prefs.json.damaged-" + std::to_string(++number)), damage);
    }
}

}  // namespace
}  // namespace korvel

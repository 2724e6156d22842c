/*
 * Checks that structs turn into JSON and back through their Fields method, which serves both
 * directions. The plain tests compare exact text and refuse bad input as a whole. The Table tests
 * load a file instead, where the faults are logged with their line and a picture's name is
 * announced through Mention.
 */
#include "engine/io/Json.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/io/Mention.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

NAMED_ENUM(Metal, iron = 1, gold = 5);

struct Blade {
    void Fields(FieldVisitor& field) {
        field("metal", metal);
        field("weight", weight);
        field("icon", icon, Names::Picture);
        // Runs after the fields have been visited, so when reading it judges the new weight and
        // not the default.
        if (weight < 0) field.Fail("a blade weighs something");
    }

    Metal metal = Metal::iron;
    float weight = 2;
    std::string icon;
};

struct Rack {
    void Fields(FieldVisitor& field) {
        field("worth", worth);
        field("count", count);
        field("locked", locked);
        field("blades", blades);
    }

    int64_t worth = 0;
    int count = 3;
    bool locked = false;
    // Optional, so that a list that was not given differs from one given as empty.
    std::optional<std::vector<Blade>> blades;
};

TEST(Json, WritesCompactlyInDeclarationOrderAndReadsThatBack) {
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so it shows that whole numbers
    // don't pass through one. The second blade is all defaults.
    const Rack rack{9007199254740993, -1, true, {{{Metal::gold, 0.1f, "\"é\"\n"}, {}}}};
    const std::string text =
        R"({"worth":9007199254740993,"count":-1,"locked":true,"blades":[)"
        R"({"metal":5,"weight":0.1,"icon":"\"é\"\n"},{"metal":1,"weight":2.0,"icon":""}]})";
    EXPECT_EQ(ToJson(rack), text);
    EXPECT_EQ(ToJson(FromJson<Rack>(text).value()), text);
}

TEST(Json, WritesOnlyWhatCanBeReadAgain) {
    // The last two are the lowest float and the smallest one above zero, where careless rounding
    // would overflow or give zero.
    const std::vector floats{1e7f, 1 / 3.0f, -3.4028235e38f, 1e-45f};
    EXPECT_THAT(ToJson(floats), testing::StartsWith("[10000000.0,0.33333334,"));
    EXPECT_EQ(FromJson<std::vector<float>>(ToJson(floats)), floats);
    // JSON has no form for these two, so they are written as zero.
    EXPECT_EQ(ToJson(std::vector{NAN, INFINITY}), "[0.0,0.0]");
    // A lone 0xFF byte is not UTF-8. It is replaced by U+FFFD, since the reader refuses text that
    // isn't valid.
    EXPECT_EQ(ToJson(std::string("a\xff")), "\"a\uFFFD\"");
}

TEST(Json, KeepsDefaultsAndTellsAnAbsentListFromAnEmptyOne) {
    // Null and an unknown field are both passed over, so count keeps its default of 3.
    const Rack sparse = FromJson<Rack>(R"({"count":null,"other":[1]})").value();
    EXPECT_EQ(sparse.count, 3);
    EXPECT_FALSE(sparse.blades);
    EXPECT_TRUE(FromJson<Rack>(R"({"blades":[]})").value().blades);
    EXPECT_EQ(FromJson<Blade>(R"({"metal":"gold"})").value().metal, Metal::gold);
}

TEST(Json, RefusesWhatMakesNoSense) {
    // Nested deep enough to exhaust the stack of a reader that calls itself for each level. The
    // closing brace is added in the list below, so that depth is the only fault.
    const std::string tooDeep = R"({"x":)" + std::string(100000, '[') + std::string(100000, ']');
    // The large numbers lie just beyond their types: 2147483648 is one more than an int holds, and
    // 9223372036854775808 one more than an int64_t. 1e39 is above the largest float.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", R"({"count":1)", R"({"count":1} x)", R"({"count":"1"})",
             R"({"count":1.5})", R"({"count":2147483648})", R"({"worth":9223372036854775808})",
             R"({"locked":1})", R"({"blades":{}})", R"({"blades":[{"metal":"tin"}]})",
             R"({"blades":[{"weight":-1}]})", R"({"blades":[{"weight":1e39}]})", "{\"x\":\"\xff\"}",
             tooDeep + "}"}) {
        EXPECT_FALSE(FromJson<Rack>(text)) << text.substr(0, 40);
    }
}

// Writes a table file into a temporary folder and loads it through Resources, collecting what is
// logged meanwhile.
class Table : public testing::Test {
protected:
    /// What is reported when this text is loaded as the table "rack".
    std::vector<std::string> Load(const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the table is loaded.
        std::ofstream(folder.Path() + "/rack.json") << text;
        std::vector<std::string> lines;
        const Log::Listener listener([&](Log::Level, auto line) { lines.emplace_back(line); });
        rack = LoadTable<Rack>("rack");
        return lines;
    }

    TemporaryFolder folder;
    Resources resources{folder.Path()};
    Rack rack;
};

TEST_F(Table, ReportsEachFaultWithItsLine) {
    // One fault doesn't stop the load: the later ones are reported too, in the order of their
    // lines.
    EXPECT_THAT(Load(R"({
        "count": 2.5
        , "blades": [
            {"metal": 2},
            {"weight": -1},
            {"wieght": 1, "metal": 1,
             "metal": 5}
        ]})"),
                testing::ElementsAre("assets/rack.json:2: count: expected a whole number",
                                     "assets/rack.json:4: metal: its enumeration has no value 2",
                                     "assets/rack.json:5: blades: a blade weighs something",
                                     "assets/rack.json:6: wieght: there is no such field",
                                     "assets/rack.json:7: metal: is given twice"));
    EXPECT_EQ(PlaceInTable("rack", "blades/1/weight").line, 5);
    EXPECT_EQ(PlaceInTable("rack", "blades/9/weight").line, 3);

    EXPECT_THAT(Load("{\n\"count\": 1,\n}"),
                testing::ElementsAre(testing::StartsWith("assets/rack.json:3: ")));
}

TEST_F(Table, MentionsWhatItNames) {
    Object listener;
    std::vector<std::pair<std::string, int>> mentions;
    Mention::noted.Connect(listener, [&](const Mention& mention) {
        mentions.emplace_back(mention.name, mention.place.line);
    });
    // The icon is the field marked as a picture's name. The leading "./" is dropped both in the
    // mention and in the loaded value.
    EXPECT_THAT(Load("{\"blades\": [\n{\"icon\": \"./sabre\"}]}"), testing::IsEmpty());
    EXPECT_THAT(mentions, testing::ElementsAre(testing::Pair("sabre", 2)));
    EXPECT_EQ(rack.blades.value().at(0).icon, "sabre");
}

}  // namespace
}  // namespace korvel

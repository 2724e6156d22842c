/*
 * Runs the tools on deliberately broken files and compares the whole report with a table of
 * expected faults. A row holds a file, its text, and how its line in the report goes on; the
 * fixture writes the rows into the temporary project and matches the output against the same rows.
 * Content that must pass is written beside them without a row, so a complaint about it upsets the
 * count.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/Resources.h"
#include "tools/BakeTest.h"

namespace korvel {
namespace {

using testing::HasSubstr;

struct BrokenFile {
    std::string file;
    std::string text;
    /// How its one fault goes on after the file's name.
    std::string fault;
};

class BrokenContentTest : public BakeTest {
protected:
    void WriteAll(const std::vector<BrokenFile>& files) const {
        for (const BrokenFile& broken : files) Write(broken.file, broken.text);
    }

    // Finding the fault of every row, and as many lines as rows, leaves no room for a repeated or
    // an extra complaint. For boxless.svg the text sought is "error: assets/boxless.svg:2:
    // viewBox:".
    static void ExpectEachOnce(const std::string& faults, const std::vector<BrokenFile>& files) {
        for (const BrokenFile& broken : files)
            EXPECT_THAT(faults, HasSubstr(fmt::format("error: {}:{}", broken.file, broken.fault)));
        EXPECT_EQ(std::ranges::count(faults, '\n'), std::ssize(files)) << faults;
    }
};

TEST_F(BrokenContentTest, TheBakeNamesFileLineAndField) {
    const std::string bone = R"(<g id="arm" data-pivot="0 0")";
    const std::string frame = R"(<g id="coin" data-frame="0 0 9 9")";
    const std::vector<BrokenFile> files{
        {"assets/unclosed.svg", Svg("\n<g>\n</rect>"), "3: XML:"},
        {"assets/boxless.svg", "\n<svg/>", "2: viewBox:"},
        {"assets/twice.svg", Svg("<g id='a'/>\n<g id='a'/>"), "2: id:"},
        {"assets/dangling.svg", Svg("<rect\n fill='url(#gold)'/>"), "2: fill:"},
        {"assets/frame.svg", Svg("<g id='a'\n data-frame='0 0 9'/>"), "2: data-frame:"},
        {"assets/nameless.svg", Svg("\n<g data-frame='0 0 9 9'/>"), "2: data-frame:"},
        {"assets/slice.svg", Svg(frame + "\n data-slice='5 0 5 0'/>"), "2: data-slice:"},
        {"assets/huge.svg", Svg(frame + "\n data-resolution='400'/>"), "2: data-resolution:"},
        {"assets/misspelt.svg", Svg(frame + "\n data-orign='0 0'/>"), "2: data-orign:"},
        {"assets/turned.svg", Svg(bone + "\n transform='rotate(5)'/>"), "2: transform:"},
        {"assets/blend.svg", Svg(bone + "\n data-blend='glow'/>"), "2: data-blend:"},
        {"assets/stray.svg", Svg(bone + "/>\n<circle r='4'/>"), "2: circle:"},
        {"assets/word.sox", "\nvoice synth 1 sine", "2: voice:"},
        {"assets/effect.sox", "layer synth 0.1 sine\nmaster fade x", "2: master: fade"},
        {"assets/silent.sox", "layer synth 0.1 sine vol 0", "1: layer: is silent"},
        {"assets/loud.sox", "layer synth 0.1 sine\nlayer synth 0.1 sine",
         "2: layer: the sound clips"},
        {"assets/endless.sox", "layer synth sine gain -n -6", "1: layer: does not end"},
        {"assets/bar.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDEF|\nCDE|CDEF|\n", "6: ABC:"},
    };
    WriteAll(files);
    ExpectEachOnce(Bake(), files);
    // The second bake finds what the first one left behind, and still has to report the files that
    // failed.
    ExpectEachOnce(Bake(), files);
}

TEST_F(BrokenContentTest, TheCheckNamesFileLineAndField) {
    // The rules about the game's own tables need those, so the faults are added to the real
    // content.
    std::filesystem::copy(Resources::DefaultFolder(), PathOf("resources"),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(PathOf("resources/manifest"));
    Write("assets/t/imp.svg", Svg(R"(<g id="body" data-pivot="0 0"><circle r="9"/></g>)"));
    Write("assets/t/imp.figure", R"(<figure><clip name="idle" length="1"/></figure>)");
    // The escaped quotes have to match the term that src/Good.cpp writes as two adjoining
    // literals.
    Write("assets/t/good.terms", R"({"Say \"hi\" twice": {"es": "Di hola"}})");
    // This file and user2.xml both use styles/bad, yet its fault is expected once, at the style
    // itself.
    Write("assets/t/user1.xml", R"(<node use="./styles/bad"><Sprite image="./imp/0"/></node>)");
    Write("assets/t/user2.xml", R"(<scene><node use="./styles/bad"/></scene>)");
    // Wrong when taken alone, but user3.xml replaces the picture, so no fault is expected.
    Write("assets/t/overridden.xml", R"(<node><Sprite image="./missing"/></node>)");
    Write("assets/t/user3.xml", R"(<node use="./overridden"><Sprite image="./imp/0"/></node>)");
    // This use replaces the row's wrong picture too, but list.xml takes the row as it stands, so
    // row.xml is still at fault.
    Write("assets/t/user4.xml", R"(<node use="./row"><Sprite image="./imp/0"/></node>)");
    Write("assets/t/list.xml",
          R"(<node><RecyclingList row="./row" content="C"/><node name="C"/></node>)");
    Write("src/Good.cpp", R"(Tr("Say \"hi\" " "twice"); Tr("Rank " + n); SetAttr("x");
                             // Tr("In a comment"))");

    const auto tree = [](const std::string& content) { return "<node>\n" + content + "</node>"; };
    const std::vector<BrokenFile> files{
        {"assets/t/unclosed.xml", tree("<node></Sprite>"), "2: XML:"},
        {"assets/t/root.xml", "\n<nod/>", "2: nod:"},
        {"assets/t/component.xml", tree("<Sprit/>"), "2: Sprit:"},
        {"assets/t/field.xml", tree("<Box\n colour='1'/>"), "3: colour:"},
        {"assets/t/picture.xml", tree("<Sprite image='./nothing'/>"), "2: image:"},
        {"assets/t/rowless.xml", tree("<RecyclingList row='./none' content='C'/><node name='C'/>"),
         "2: row:"},
        {"assets/t/row.xml", tree("<Sprite image='./onlyWrongAlone'/>"), "2: image:"},
        {"assets/t/term.xml", tree("<Text term='Unheard of'/>"), "2: term:"},
        {"assets/t/figure.xml", tree("<AnimatedFigure figure='./elf' clip='idle'/>"), "2: figure:"},
        {"assets/t/clip.xml", tree("<AnimatedFigure figure='./imp' clip='run'/>"), "2: clip:"},
        {"assets/t/skin.xml", tree("<AnimatedFigure figure='./imp' clip='idle' skin='gold'/>"),
         "2: skin:"},
        {"assets/t/styles.xml", "<styles>\n<node name='bad' angle='x'/></styles>", "2: angle:"},
        {"assets/t/unused.xml", "<styles>\n<node name='a' use='./b'/></styles>", "2: use:"},
        {"assets/t/bad.terms", "{\n\"Wave {[N]} of doom\": {\"es\": \"Ola\"}}",
         "2: Wave {[N]} of doom:"},
        {"src/Bad.cpp", "\nTr(\n\"Unheard of\", {});", "2: Tr:"},
        {"assets/economy/shop/festival.json",
         R"({"coin": 1, "gem": 1, "stone": 1, "ticket": 1,
             "potion": {"id": 404, "value": 1}})",
         "2: id: no such potion"},
    };
    WriteAll(files);
    // The bake has to pass first, since the check reads the resources that it makes.
    ASSERT_EQ(Bake(), "");
    ExpectEachOnce(Check(), files);
}

}  // namespace
}  // namespace korvel

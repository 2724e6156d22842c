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
    ExpectEachOnce(Bake(), files);
}

}  // namespace
}  // namespace korvel

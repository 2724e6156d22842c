/*
 * Checks how figure files are read: what an including file may override, how paths between files
 * resolve, and how faults are reported. Figures are defined as text in memory and then shown or
 * looked up, which is when their errors are collected.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/FigureTest.h"

namespace korvel {
namespace {

using FigureLibraryTest = FigureTest;

TEST_F(FigureLibraryTest, SharedClipUsesTheIncludersPoseAndMayNameWhatItLacks) {
    FigureLibrary::Define("shared/biped", R"(<figure>
        <spring bone="tail"/>
        <pose name="guard" arm="10"/>
        <pose name="crouch" from="guard" hips="5" tail="20" show="wings"/>
        <clip name="idle" length="1"><key at="0" pose="crouch" trail="arc"/></clip>
        <clip name="hit" length="1"/>
    </figure>)");
    const AnimatedFigure& figure = Show(R"(<include file="./shared/biped"/>
        <pose name="guard" arm="40"/><clip name="hit" length="0.25"/>)",
                                        R"(clip="idle")");
    // The includer's "guard" replaces the shared one even beneath "crouch", which is built from
    // it: 40 for the arm and 5 for the hips it hangs from.
    EXPECT_NEAR(AngleOfBone(figure, "arm"), 45, 0.01);
    EXPECT_EQ(figure.ClipLength("hit"), 0.25f);
    // It was defined without a drawing, so it can be included but isn't a figure by itself.
    EXPECT_EQ(FigureLibrary::Find("shared/biped"), nullptr);
}

TEST_F(FigureLibraryTest, FigureMayBorrowADrawing) {
    DefineFigure("heroes/knight", "");
    // Paths start from the folder of the file that holds them: "../knight" in heroes/clone leads
    // to heroes/knight.
    FigureLibrary::Define("heroes/clone/ghost", R"(<figure drawing="../knight"/>)");
    AnimatedFigure& figure = Show("");
    figure.SetFigure("heroes/clone/ghost");
    EXPECT_TRUE(figure.HasBone("sword"));
}

TEST_F(FigureLibraryTest, FaultIsReportedOnceWithItsLineAndField) {
    // Each body has one fault, paired with the attribute or element that the message must name.
    // Some depend on the drawing: "boot" hangs from the shin and not from the thigh, so it can't
    // be the lower bone there, and a limb without an end bone takes no third number.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<pose name="a" amr="3"/><clip name="c"><key at="1" pose="a"/></clip>)", "amr"},
        {R"(<pose name="a" arm="3 4"/>)", "arm"},
        {R"(<pose name="a" show="wing"/>)", "show"},
        {R"(<pose name="a" from="a"/>)", "from"},
        {R"(<pose name="a"/><pose name="a"/>)", "name"},
        {R"(<clip name="c"><key at="1" pose="nothing"/></clip>)", "pose"},
        {R"(<clip name="c"><key at="1" arm="1" ease="wobbly"/></clip>)", "ease"},
        {R"(<clip name="c"><key at="1"/><key at="0.5"/></clip>)", "at"},
        {R"(<clip name="c" length="1"><key at="2"/></clip>)", "at"},
        {R"(<clip name="c"><key at="1" trail="arc"/></clip>)", "trail"},
        {R"(<clip name="c" length="1" loop="true"/>)", "loop"},
        {R"(<clip name="c"/>)", "length"},
        {R"(<limb name="l" upper="thigh" lower="boot" tip="0 0"/>)", "lower"},
        {R"(<limb name="l" upper="thigh" lower="shin" tip="0 0"/><pose name="a" l="1 2 3"/>)", "l"},
        {R"(<spring bone="cape" limit="0"/>)", "limit"},
        {R"(<include file="nowhere"/>)", "file"},
        {R"(<sprung name="cape"/>)", "sprung"},
    };
    int number = 0;
    for (const auto& [body, field] : cases) {
        const std::string name = "broken" + std::to_string(++number);
        DefineFigure(name, "\n" + body);
        // A faulty figure is still given out, so one bad attribute doesn't lose the whole of it.
        EXPECT_NE(FigureLibrary::Find(name), nullptr);
        const std::string errors = TakeErrors();
        EXPECT_THAT(errors,
                    testing::StartsWith(fmt::format("assets/{}.figure:2: {}: ", name, field)));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

}  // namespace
}  // namespace korvel

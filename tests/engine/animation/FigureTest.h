#pragma once

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/FigureLibrary.h"
#include "support/EngineTest.h"

namespace korvel {

/// Gives tests a small figure of their own: hips, a leg, an arm with a sword, a second arm, a cape.
class FigureTest : public EngineTest {
protected:
    static void DefineFigure(const std::string& name, const std::string& body) {
        BakedRig drawing;
        drawing.bones = {
            {"hips", -1, {0, -80}},     {"thigh", 0, {0, -80}},     {"shin", 1, {0, -45}},
            {"boot", 2, {0, -10}},      {"arm", 0, {0, -120}},      {"sword", 4, {0, -90}},
            {"far-arm", 0, {10, -120}}, {"far-hand", 6, {10, -90}}, {"cape", 0, {-10, -120}}};
        FigureLibrary::Define(name, "<figure>" + body + "</figure>", drawing);
    }

    /// Its node has the hidden children Slash, Kick and Spark.
    AnimatedFigure& Show(const std::string& body, const std::string& attributes = "") {
        const std::string name = "figure" + std::to_string(++figureCount);
        DefineFigure(name, body);
        Node& node = Scene::Instantiate(Define(name, R"(<node name="Figure">
            <AnimatedFigure figure=")" + name + "\" " + attributes +
                                                         R"(/>
            <node name="Slash" active="false"/>
            <node name="Kick" active="false"/>
            <node name="Spark" active="false"/>
        </node>)"));
        return *node.Get<AnimatedFigure>();
    }

    /// Clockwise, as figure files have it.
    static float AngleOfBone(const AnimatedFigure& figure, std::string_view bone) {
        return -AngleOf(figure.BonePlacement(bone).x);
    }

    /// Where a point of the drawing has gone, in the drawing's terms.
    static Vec2 PointOn(const AnimatedFigure& figure, std::string_view bone, Vec2 point) {
        return figure.BonePlacement(bone, point).origin * Vec2(100, -100);
    }

private:
    int figureCount = 0;
};

}  // namespace korvel

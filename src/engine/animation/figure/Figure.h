#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/figure/Motion.h"
#include "engine/render/Picture.h"

namespace korvel {

/// What a key sets off. An absent list leaves things as they are.
struct Cue {
    float time = 0;
    std::vector<std::string> events;
    std::vector<std::string> effects;
    std::optional<std::vector<std::string>> hitBoxes;
    std::optional<std::vector<int>> trails;
};

struct FigureClip {
    std::string name;
    float length = 0;
    Motion motion;
    /// In order.
    std::vector<Cue> cues;
};

/// All that is known of a figure: its drawing, and what its .figure file adds.
struct Figure {
    struct Part {
        int bone = 0;
        Picture picture;
    };

    struct Spring {
        int bone = 0;
        /// The point of the drawing where its weight is.
        Vec2 tip{0};
        float stiffness = 60;
        float damping = 8;
        float limit = 35;
    };

    struct Trail {
        std::string name;
        int bone = 0;
        Vec2 from{0};
        Vec2 to{0};
        Color color;
        float time = 0.14f;
    };

    struct Skin {
        /// A picture in place of a bone's own parts.
        struct Piece {
            int bone = 0;
            Picture picture;
            Affine place;
        };

        std::string name;
        std::vector<Piece> pieces;
    };

    Rig rig;
    /// The rig at rest, which every pose is laid over. One for all who show the figure.
    Pose rest;
    /// In drawing order.
    std::vector<Part> parts;
    /// Parents first.
    std::vector<Spring> springs;
    std::vector<Trail> trails;
    std::vector<Skin> skins;
    std::vector<FigureClip> clips;
};

}  // namespace korvel

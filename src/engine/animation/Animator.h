#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ease.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace korvel {

/// Plays keyframes on its node, from the start whenever the node is enabled. Each channel runs
/// between the keys that give it, and holds before the first and after the last.
class Animator : public Component {
public:
    struct Key {
        void Fields(FieldVisitor& field);

        float at = 0;
        /// How the channels arrive at this key.
        Ease ease = Ease::linear;
        /// Added to the node's own position and angle.
        std::optional<Vec2> position;
        std::optional<float> angle;
        /// Multiplies the node's own scale.
        std::optional<Vec2> scale;
        /// The tint of the node's graphic.
        std::optional<Color> color;
        /// Of the node's `Group` if it has one, else of its graphic.
        std::optional<float> alpha;
        /// What the node's `Sprite` shows from this key on.
        std::optional<Picture> image;
    };

    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    float Length() const { return keys.empty() ? 0 : keys.back().at; }

    std::vector<Key> keys;
    bool loop = false;
    bool unscaled = false;
    bool hideAtEnd = false;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    template <class T>
    std::optional<T> Sample(std::optional<T> Key::*channel) const;
    template <class T>
    bool Uses(std::optional<T> Key::*channel) const;
    void Move(Vec2 newOffset, float newTurn);
    void Apply();
    void Paint() const;

    float time = 0;
    bool finished = false;
    uint64_t startedInFrame = 0;
    // What it has done to the node, which others may move and scale meanwhile.
    Vec2 offset{0};
    float turn = 0;
    Vec2 ownScale{1};
    std::optional<Vec2> shownScale;
};

}  // namespace korvel

#pragma once

#include <memory>
#include <vector>

#include "engine/io/Xml.h"
#include "engine/scene/Node.h"

namespace korvel {

/// Turns a tree into nodes with their fields and references filled. They belong to no scene yet,
/// so no callback has run.
class TreeBuilder {
public:
    /// With `inspect`, each component's `Problem` is reported as a content error.
    static std::unique_ptr<Node> Build(const XmlElement& tree, bool inspect = false);

private:
    struct Unfilled {
        Component* component;
        const XmlElement* element;
    };

    std::unique_ptr<Node> BuildNode(const XmlElement& element);

    std::vector<Unfilled> unfilled;
};

}  // namespace korvel

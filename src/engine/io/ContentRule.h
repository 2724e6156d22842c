#pragma once

#include <vector>

namespace korvel {

/// A check that the build runs on the baked content, with an engine up and no scene loaded. It
/// reports through `ContentError`. Define one beside the records that it is about:
///     const ContentRule levelsCanEnd([] { ... });
class ContentRule {
public:
    using Check = void (*)();

    explicit ContentRule(Check check) { All().push_back(check); }

    static std::vector<Check>& All() {
        static std::vector<Check> checks;
        return checks;
    }
};

}  // namespace korvel

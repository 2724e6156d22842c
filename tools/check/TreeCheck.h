#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/io/Mention.h"
#include "engine/io/Xml.h"

namespace korvel::check {

/// Builds trees, and verifies whatever they or any other content name while this lives.
class TreeCheck : public Object {
public:
    TreeCheck();

    /// Builds every tree that has to stand on its own: those that a template names, and those
    /// that no other is built on. The rest are checked as part of their users.
    void Run();

private:
    void Build(const XmlElement& tree, bool inspect);
    void VerifyMentions();

    std::vector<Mention> mentions;
    std::vector<std::string> waiting;
    std::set<std::string> built;
};

}  // namespace korvel::check

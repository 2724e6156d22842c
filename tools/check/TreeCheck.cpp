/*
 * Collects the names that content mentions, builds trees to bring out more of them, and verifies
 * them all. Mentions arrive through a signal from construction onwards, so this object has to
 * exist before the content to be checked is read. Run then works through a queue: building a tree
 * adds mentions, and a mention of an existing tree puts that tree in the queue, until nothing new
 * turns up.
 */
#include "check/TreeCheck.h"

#include "check/MentionCheck.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/TreeLibrary.h"

namespace korvel::check {
namespace {

std::set<std::string> StylesIn(const XmlElement& styles, const std::string& prefix) {
    std::set<std::string> names;
    for (const XmlElement& style : styles.children) {
        const std::string_view name = style.Get("name");
        if (style.tag != "node" || name.empty()) {
            ContentError(style.place, style.tag, "a style is a node with a name");
        } else if (!names.insert(fmt::format("{}/{}", prefix, name)).second) {
            // The first style of that name stays in the set; the later one is only reported.
            ContentError(style.place, "name", fmt::format("\"{}\" is already taken", name));
        }
    }
    return names;
}

std::set<std::string> TreesIn(const std::string& file) {
    const std::optional<XmlElement> root = ParseXml(Resources::Read(file).value_or(""), file);
    if (!root) return {};
    // `menu/shop.xml` holds the tree `menu/shop`, and a style `Button` in it would be
    // `menu/shop/Button`.
    const std::string name = file.substr(0, file.rfind('.'));
    if (root->tag == "styles") return StylesIn(*root, name);
    if (root->tag == "node" || root->tag == "scene") return {name};
    ContentError(root->place, root->tag, "expected node, scene or styles");
    return {};
}

}  // namespace

TreeCheck::TreeCheck() {
    Mention::noted.Connect(*this, [this](const Mention& mention) { mentions.push_back(mention); });
}

void TreeCheck::Run() {
    VerifyMentions();

    std::set<std::string> names;
    for (const std::string& file : Resources::List(".xml")) names.merge(TreesIn(file));
    TreeLibrary& trees = TreeLibrary::Current();
    // Only when all are laid out is it known which of them are used.
    std::erase_if(names, [&](const std::string& name) { return !trees.Find(name); });
    for (const std::string& name : names) {
        const XmlElement& tree = *trees.Find(name);
        if (tree.tag != "scene" && trees.IsUsedByAnother(name)) continue;
        // A style may leave it to its users to complete a component.
        const bool isStyle = !Resources::Has(name + ".xml");
        // A style has no file of its own name, which is how it is told apart. It is built at once
        // without inspection and not entered in `built`, so a template that names it still gets it
        // built with inspection.
        isStyle ? Build(tree, false) : waiting.push_back(name);
    }
    while (!waiting.empty()) {
        // The batch is taken out first, because Build adds to `waiting` while this loop runs.
        for (const std::string& name : std::exchange(waiting, {})) {
            // Each name is built once here, which also ends the loop when two trees name each
            // other.
            if (built.insert(name).second) Build(*trees.Find(name), true);
        }
    }
}

void TreeCheck::Build(const XmlElement& tree, bool inspect) {
    // The mentions point into these nodes.
    const std::unique_ptr<Node> root = TreeBuilder::Build(tree, inspect);
    VerifyMentions();
}

void TreeCheck::VerifyMentions() {
    // Verifying one may load a file that makes more.
    while (!mentions.empty()) {
        for (const Mention& mention : std::exchange(mentions, {})) {
            // Only a tree that Verify has found is queued, so Run may dereference what Find
            // returns.
            if (Verify(mention) && mention.names == Names::Tree) waiting.push_back(mention.name);
        }
    }
}

}  // namespace korvel::check

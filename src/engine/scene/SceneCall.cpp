/*
 * Reads the calls that a tree wires up in an attribute, and makes them on demand. Each call is
 * tried against its node's operations while the field is read, but only node, name and argument
 * are kept, so the operation is looked up afresh on every call.
 */
#include "engine/scene/SceneCall.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace korvel {
namespace {

std::function<void(int)> FindOperation(Node& node, std::string_view name) {
    OperationVisitor operation(name);
    // Components go first: the visitor keeps the first match, so a component's own "Show" or
    // "Hide" wins over the node's.
    for (const auto& component : node.Components()) component->Operations(operation);
    operation("Show", [&node] { node.SetActive(true); });
    operation("Hide", [&node] { node.SetActive(false); });
    return std::move(operation.found);
}

}  // namespace

void SceneCall::operator()() const {
    for (const Call& call : calls) {
        if (!call.node) continue;
        if (const auto operation = FindOperation(*call.node, call.operation))
            operation(call.argument);
    }
}

void VisitField(FieldVisitor& field, SceneCall& value) {
    std::string text;
    field.Value(text, Names::Nothing);
    value.calls.clear();
    for (const std::string_view call : Split(text)) {
        // "Shop.OnClickTab(2)" gives the path "Shop" and the pieces "OnClickTab" and "2"; without
        // parentheses the argument is 0. A call with no dot has no node, and fails below.
        const size_t dot = call.rfind('.');
        const std::vector<std::string_view> pieces = Split(call.substr(dot + 1), "()");
        const std::optional<int> argument = pieces.size() == 2 ? ParseNumber<int>(pieces[1]) : 0;
        Node* node = dot == std::string_view::npos ? nullptr : field.FindNode(call.substr(0, dot));
        if (node && argument && !pieces.empty() && FindOperation(*node, pieces[0])) {
            value.calls.push_back({node, std::string(pieces[0]), *argument});
        } else {
            field.Fail(fmt::format("nothing answers the call \"{}\"", call));
        }
    }
}

}  // namespace korvel

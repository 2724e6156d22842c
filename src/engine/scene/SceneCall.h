#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace korvel {

/// A component offers operations to trees by listing them in `Operations`:
///     operation("OnClickPet", [this] { OnClickPet(); });
///     operation("OnClickTab", [this](int tab) { OnClickTab(tab); });
class OperationVisitor {
public:
    explicit OperationVisitor(std::string_view wanted) : wanted(wanted) {}

    void operator()(std::string_view name, std::function<void(int)> operation) {
        if (name == wanted && !found) found = std::move(operation);
    }
    void operator()(std::string_view name, Action operation) {
        (*this)(name, [operation = std::move(operation)](int) { operation(); });
    }

    std::function<void(int)> found;

private:
    std::string_view wanted;
};

/// Calls that a tree wires up, as in `onClick="Shop.Show Shop.OnClickTab(2)"`.
class SceneCall {
public:
    void operator()() const;
    bool IsEmpty() const { return calls.empty(); }

    friend void VisitField(FieldVisitor& field, SceneCall& value);

private:
    struct Call {
        Ref<Node> node;
        std::string operation;
        int argument = 0;
    };

    std::vector<Call> calls;
};

}  // namespace korvel

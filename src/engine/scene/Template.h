#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace korvel {

/// Names a tree that `Scene::Instantiate` or a pool makes copies of.
struct Template {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
};

inline void VisitField(FieldVisitor& field, Template& value) {
    field.Value(value.name, Names::Tree);
}

}  // namespace korvel

#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace korvel {

/// Names a baked picture. Its atlas is loaded when it is first drawn or measured.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Picture& other) const { return name == other.name; }

    bool Exists() const;
    /// The frame around the origin, in drawing units with y up.
    Rect Frame() const;

    friend void VisitField(FieldVisitor& field, Picture& picture) {
        std::string name = picture.name;
        field.Value(name, Names::Picture);
        if (field.IsReading()) picture = Picture(std::move(name));
    }

private:
    std::string name;
};

}  // namespace korvel

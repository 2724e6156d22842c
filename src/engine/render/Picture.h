#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace korvel {

struct PictureEntry;

/// Names a picture, baked or made at run time. It remembers what it finds, so keep it rather than
/// making it anew for every frame. A picture that does not exist is empty and draws nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Picture& other) const { return name == other.name; }

    bool Exists() const { return Entry() != nullptr; }
    /// The frame around the origin, in drawing units with y up.
    Rect Frame() const;
    /// The part of the frame that is not empty.
    Rect Ink() const;
    /// Whether it has borders that keep their size when it stretches.
    bool IsSliced() const;
    /// Has its texture made with the next frame, so that showing it later causes no hitch.
    void Preload() const;

    /// For the renderer.
    const PictureEntry* Entry() const;

    friend void VisitField(FieldVisitor& field, Picture& picture) {
        std::string name = picture.name;
        field.Value(name, Names::Picture);
        if (field.IsReading()) picture = Picture(std::move(name));
    }

private:
    std::string name;
    mutable const PictureEntry* entry = nullptr;
    /// The run of the engine that `entry` belongs to.
    mutable int run = 0;
};

}  // namespace korvel

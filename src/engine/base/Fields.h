#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"

namespace korvel {

class Node;

/// What a text field names, so that the bake can check that the thing exists. Clips, events and
/// skins are looked for in the nearest skeleton.
enum class Names { Nothing, Picture, Tree, Figure, Clip, Event, Skin, Sound, Term };

/// A record or component lists its fields once, in `void Fields(FieldVisitor& field)`, and that
/// list serves JSON in, JSON out and trees:
///     field("speed", speed);
///     field("aniDie", aniDie, Names::Clip);
/// A further type becomes a field by an overload of `VisitField`.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void operator()(std::string_view name, T& value, Names names = Names::Nothing) {
        if (!EnterField(name)) return;
        const Names outer = std::exchange(naming, names);
        VisitField(*this, value);
        naming = outer;
        Leave();
    }

    // The rest is for visitors and for overloads of VisitField.

    virtual bool IsReading() const = 0;

    /// False when a reader finds no such field, which then keeps its value.
    virtual bool EnterField(std::string_view name) = 0;
    virtual void EnterElement(size_t index) = 0;
    virtual void Leave() = 0;

    /// False when a reader finds something other than a record.
    virtual bool BeginRecord() = 0;
    virtual void EndRecord() = 0;
    /// A writer is told the length and returns it; a reader returns the length that it found.
    virtual size_t BeginList(size_t length) = 0;
    virtual void EndList() {}

    virtual void Value(bool& value) = 0;
    virtual void Value(int64_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(std::string& value, Names names) = 0;
    virtual void Value(int& value, const EnumNames& names) = 0;

    /// The node that a reference means. Only trees have any.
    virtual Node* FindNode(std::string_view /*path*/) { return nullptr; }
    /// Reports that the current value is wrong.
    virtual void Fail(std::string_view reason) = 0;

    Names Naming() const { return naming; }

private:
    Names naming = Names::Nothing;
};

template <class T>
concept Record = requires(T record, FieldVisitor& field) {
    record.Fields(field);
};

inline void VisitField(FieldVisitor& field, bool& value) {
    field.Value(value);
}
inline void VisitField(FieldVisitor& field, int64_t& value) {
    field.Value(value);
}
inline void VisitField(FieldVisitor& field, float& value) {
    field.Value(value);
}
inline void VisitField(FieldVisitor& field, std::string& value) {
    field.Value(value, field.Naming());
}
void VisitField(FieldVisitor& field, int& value);
void VisitField(FieldVisitor& field, Vec2& value);
void VisitField(FieldVisitor& field, Color& value);

/// Trees give it as one number for both axes, or as one for each.
struct Scale {
    Vec2 factors{1};
};

void VisitField(FieldVisitor& field, Scale& scale);

/// Begins a list that must have exactly this length; if it has not, fails and ends it again.
bool BeginFixedList(FieldVisitor& field, size_t length);

template <NamedEnum T>
void VisitField(FieldVisitor& field, T& value) {
    int number = static_cast<int>(value);
    field.Value(number, NamesOf(value));
    value = static_cast<T>(number);
}

template <Record T>
void VisitField(FieldVisitor& field, T& record) {
    if (!field.BeginRecord()) return;
    record.Fields(field);
    field.EndRecord();
}

template <class List>
void VisitElements(FieldVisitor& field, List& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        field.EnterElement(i);
        if constexpr (std::is_same_v<List, std::vector<bool>>) {
            bool flag = list[i];
            VisitField(field, flag);
            list[i] = flag;
        } else {
            VisitField(field, list[i]);
        }
        field.Leave();
    }
    field.EndList();
}

template <class T>
void VisitField(FieldVisitor& field, std::vector<T>& list) {
    const size_t length = field.BeginList(list.size());
    if (field.IsReading()) list = std::vector<T>(length);
    VisitElements(field, list);
}

template <class T, size_t length>
void VisitField(FieldVisitor& field, std::array<T, length>& list) {
    if (BeginFixedList(field, length)) VisitElements(field, list);
}

/// Tells an absent field from an empty one when reading; written as its default when absent.
template <class T>
void VisitField(FieldVisitor& field, std::optional<T>& value) {
    if (field.IsReading()) value.emplace();
    T fallback{};
    VisitField(field, value ? *value : fallback);
}

}  // namespace korvel

#pragma once

#include "engine/base/Fields.h"
#include "engine/io/Xml.h"

namespace korvel {

/// Fills fields from an element's attributes and children. What is wrong or left over is reported
/// as a content error, and the field keeps its value.
class XmlReader : public FieldVisitor {
public:
    explicit XmlReader(const XmlElement& element);

    template <Record T>
    void Read(T& record) {
        VisitField(*this, record);
    }

    bool IsReading() const override { return true; }
    bool EnterField(std::string_view name) override;
    void EnterElement(size_t index) override;
    void Leave() override { cursors.pop_back(); }
    bool BeginRecord() override;
    void EndRecord() override;
    size_t BeginList(size_t length) override;

    void Value(bool& value) override;
    void Value(int64_t& value) override;
    void Value(float& value) override;
    void Value(std::string& value, Names names) override;
    void Value(int& value, const EnumNames& names) override;
    void Fail(std::string_view reason) override;

protected:
    /// The node that mentions are made for.
    virtual Node* Owner() const { return nullptr; }

private:
    /// What is being read: either a text or some elements of one name.
    struct Cursor {
        std::string_view field;
        const Place* place = nullptr;
        std::string_view text = {};
        std::vector<const XmlElement*> elements = {};
        std::vector<std::string_view> pieces = {};
        std::vector<std::string_view> fieldsRead = {};
    };

    template <class T>
    void Assign(T& value, const std::optional<T>& parsed, std::string_view expected);

    std::vector<Cursor> cursors;
};

}  // namespace korvel

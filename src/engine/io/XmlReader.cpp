/*
 * Walks an XmlElement tree as a visitor, with a stack of cursors whose top is the value being
 * read. EnterField and EnterElement push a cursor, Leave pops it, and the Value methods parse the
 * text on top. Cursors hold views and pointers into the tree, so it must outlive the reader.
 */
#include "engine/io/XmlReader.h"

#include "engine/base/Strings.h"
#include "engine/io/Mention.h"

namespace korvel {

XmlReader::XmlReader(const XmlElement& element) {
    cursors.push_back({.field = element.tag, .place = &element.place, .elements = {&element}});
}

bool XmlReader::EnterField(std::string_view name) {
    // The top cursor must hold an element here, which BeginRecord checks.
    const XmlElement& record = *cursors.back().elements.front();
    Cursor cursor;
    // An attribute wins over children of the same name. When neither exists nothing is pushed, so
    // the caller must not call Leave.
    if (const XmlAttribute* attribute = record.Find(name)) {
        cursor = {.field = attribute->name, .place = &attribute->place, .text = attribute->value};
    } else {
        for (const XmlElement& child : record.children) {
            if (child.tag == name) cursor.elements.push_back(&child);
        }
        if (cursor.elements.empty()) return false;
        cursor.field = cursor.elements.front()->tag;
        cursor.place = &cursor.elements.front()->place;
    }
    // The name is noted on the enclosing record for EndRecord, so this has to come before the push
    // changes which cursor is on top.
    cursors.back().fieldsRead.push_back(cursor.field);
    cursors.push_back(std::move(cursor));
    return true;
}

void XmlReader::EnterElement(size_t index) {
    const Cursor& list = cursors.back();
    // A list from an attribute has no elements; its pieces exist only once BeginList has split the
    // text.
    if (list.elements.empty()) {
        cursors.push_back({.field = list.field, .place = list.place, .text = list.pieces[index]});
    } else {
        const XmlElement* element = list.elements[index];
        cursors.push_back({.field = list.field, .place = &element->place, .elements = {element}});
    }
}

bool XmlReader::BeginRecord() {
    // An attribute has no elements and a repeated child has several, so neither can be read as one
    // record.
    if (cursors.back().elements.size() == 1) return true;
    Fail("expected one child element");
    return false;
}

void XmlReader::EndRecord() {
    const Cursor& cursor = cursors.back();
    const XmlElement& record = *cursor.elements.front();
    // Whatever was never asked for is reported, so a misspelt field shows up at its own line.
    const auto expectRead = [&](const std::string& name, const Place& place) {
        if (std::ranges::find(cursor.fieldsRead, name) != cursor.fieldsRead.end()) return;
        ContentError(place, name, fmt::format("{} has no such field", record.tag));
    };
    for (const XmlAttribute& attribute : record.attributes)
        expectRead(attribute.name, attribute.place);
    for (const XmlElement& child : record.children) expectRead(child.tag, child.place);
}

size_t XmlReader::BeginList(size_t /*length*/) {
    Cursor& cursor = cursors.back();
    // Repeated children are the list's elements. Otherwise the text is split, at commas if it has
    // one and at blanks if not, so "1,2,3" and "1 2 3" both give three pieces.
    if (!cursor.elements.empty()) return cursor.elements.size();
    const bool hasCommas = cursor.text.find(',') != std::string_view::npos;
    cursor.pieces = Split(cursor.text, hasCommas ? "," : blanks);
    return cursor.pieces.size();
}

template <class T>
void XmlReader::Assign(T& value, const std::optional<T>& parsed, std::string_view expected) {
    if (parsed) {
        value = *parsed;
    } else {
        Fail(fmt::format("expected {}, found \"{}\"", expected, cursors.back().text));
    }
}

void XmlReader::Value(bool& value) {
    const std::string_view text = cursors.back().text;
    const bool valid = text == "true" || text == "false";
    Assign(value, valid ? std::optional(text == "true") : std::nullopt, "true or false");
}

void XmlReader::Value(int64_t& value) {
    Assign(value, ParseNumber<int64_t>(cursors.back().text), "a whole number");
}

void XmlReader::Value(float& value) {
    Assign(value, ParseNumber<float>(cursors.back().text), "a number");
}

void XmlReader::Value(std::string& value, Names names) {
    const Cursor& cursor = cursors.back();
    // A child element's cursor has empty text, which would pass as a valid string, so it is turned
    // away explicitly.
    if (!cursor.elements.empty()) return Fail("expected an attribute");
    value = cursor.text;
    Mention::Note(names, value, *cursor.place, cursor.field, Owner());
}

void XmlReader::Value(int& value, const EnumNames& names) {
    Assign(value, names.ValueOf(cursors.back().text), "one of its enumeration's names");
}

void XmlReader::Fail(std::string_view reason) {
    ContentError(*cursors.back().place, cursors.back().field, reason);
}

}  // namespace korvel

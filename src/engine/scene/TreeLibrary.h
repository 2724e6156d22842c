#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/io/Xml.h"

namespace korvel {

/// The trees among the resources, read on first use, with every `use` laid out.
class TreeLibrary : public Service<TreeLibrary> {
public:
    /// Nothing when there is no such tree.
    const XmlElement* Find(const std::string& name);

    /// Takes a tree, or a file of styles, from a text instead of a resource.
    void Define(const std::string& name, std::string text);

    /// Whether any tree laid out so far is built on this one.
    bool IsUsedByAnother(const std::string& name) const { return used.contains(name); }

private:
    void ReadFileOf(const std::string& name);
    void Overlay(XmlElement& base, const XmlElement& top);
    void ApplyUses(XmlElement& base, const XmlAttribute& use);

    std::set<std::string> filesRead;
    std::map<std::string, XmlElement> sources;
    std::map<std::string, XmlElement> laidOut;
    std::set<std::string> inProgress;
    std::set<std::string> used;
};

}  // namespace korvel

#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/base/Signal.h"
#include "engine/io/Resources.h"

namespace korvel {

/// One content file's naming of something that should exist.
struct Mention {
    Names names;
    std::string name;
    Place place;
    std::string field;
    /// The node whose component says so; none in a table.
    Node* owner = nullptr;

    /// Readers call this for each text that names something. It makes a relative name full.
    static void Note(Names names, std::string& name, const Place& place, std::string_view field,
                     Node* owner = nullptr);

    /// The content check listens here.
    static inline Signal<const Mention&> noted;
};

}  // namespace korvel

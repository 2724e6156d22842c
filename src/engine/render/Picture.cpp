/*
 * Finds the entry for a name when first asked and remembers it for the run.
 */
#include "engine/render/Picture.h"

#include "engine/base/RunLocal.h"
#include "engine/render/Pictures.h"

namespace korvel {

const PictureEntry* Picture::Entry() const {
    if (name.empty() || !Pictures::Exists()) return nullptr;
    // Null also means not looked up yet, so a missing picture is searched for again at each call
    // and appears once it is added.
    if (!entry || run != detail::currentRun) {
        entry = Pictures::Current().Find(name);
        run = detail::currentRun;
    }
    return entry;
}

Rect Picture::Frame() const {
    return Entry() ? entry->frame : Rect{};
}

Rect Picture::Ink() const {
    return Entry() ? entry->ink : Rect{};
}

bool Picture::IsSliced() const {
    return Entry() && entry->slice != std::array<float, 4>{};
}

void Picture::Preload() const {
    if (!Entry()) return;
    entry->page->wanted = true;
    entry->silhouette.Preload();
}

}  // namespace korvel

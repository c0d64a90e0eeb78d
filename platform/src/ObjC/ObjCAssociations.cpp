/*
 * Maps keys to values by linear search, first through the fixed inline entries and then through
 * the overflow list. It does no locking: NSObject holds its associations mutex around the calls.
 */
#include "ObjC/ObjCAssociations.h"

const std::any* ObjCAssociations::find(const void* key) const
{
    for (std::size_t index = 0; index < inlineCount_; ++index)
        if (inline_[index].key == key)
            return &inline_[index].value;
    for (const auto& entry : more_)
        if (entry.key == key)
            return &entry.value;
    return nullptr;
}

std::any& ObjCAssociations::slot(const void* key)
{
    for (std::size_t index = 0; index < inlineCount_; ++index)
        if (inline_[index].key == key)
            return inline_[index].value;
    for (auto& entry : more_)
        if (entry.key == key)
            return entry.value;
    // Entries are never removed, so the inline ones fill from the front and more_ is used only
    // once they are full. A new key starts with an empty value.
    if (inlineCount_ < inline_.size()) {
        auto& entry = inline_[inlineCount_++];
        entry.key = key;
        return entry.value;
    }
    return more_.emplace_back(Entry {key, {}}).value;
}

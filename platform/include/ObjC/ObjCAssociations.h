#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <vector>

/// An object's associated values by key. The first keys are kept inline, in the object's own
/// memory, so that a read finds its value without following a node; the rest in a list. Keys
/// are never removed (a value may be emptied). Not locked: its owner guards it.
class ObjCAssociations {
public:
    /// The value under key; null when none was ever set.
    const std::any* find(const void* key) const;
    /// The value under key, empty when made now.
    std::any& slot(const void* key);

private:
    struct Entry {
        const void* key = nullptr;
        std::any value;
    };

    std::array<Entry, 2> inline_;
    std::size_t inlineCount_ = 0;
    std::vector<Entry> more_;
};

#pragma once

// Templates, menus, pictures and strings, each addressed by an id.

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/windows/dialog_template.h"

namespace oru {

/// A popup menu.
struct Menu {
    struct Entry {
        int command = 0;  ///< also the id of its prompt string; 0 for a separator
        CString text;     ///< '&' marks the access key, and a tab sets off the shortcut
    };

    std::vector<Entry> entries;
};

/// A drawing.
struct Picture {
    std::string_view svg;
};

/// Makes a value known by its id for as long as this object lives: for one at namespace scope, while its
/// library is loaded. A later resource hides an earlier one, so the host's come before the library's.
template <class Value>
class Resource {
public:
    Resource(int id, Value value) : id_(id), value_(std::move(value)) { all().push_back(this); }
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    ~Resource() { std::erase(all(), this); }

    /// Null when there is none.
    static const Value* find(int id) {
        const auto found = std::find_if(all().rbegin(), all().rend(),
                                        [id](const Resource* resource) { return resource->id_ == id; });
        return found == all().rend() ? nullptr : &(*found)->value_;
    }

private:
    static std::vector<const Resource*>& all();

    int id_;
    Value value_;
};

using DialogResource = Resource<DialogTemplate>;
using MenuResource = Resource<Menu>;
using PictureResource = Resource<Picture>;
using StringResource = Resource<CString>;

}  // namespace oru

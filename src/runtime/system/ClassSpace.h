#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

// Classes by name, registered by modules; the first definition of a name wins.
class ClassSpace {
public:
    using Factory = std::function<Ref<DisplayObject>()>;

    // Returns false (and keeps the first) when the name is already defined.
    bool define(std::string name, Factory factory, std::string moduleFile = {});
    bool has(std::string_view name) const;
    // Null and `error` set to "<name> definition not found in <moduleFile>" when unknown.
    Ref<DisplayObject> create(std::string_view name, std::string_view moduleFile = {}, std::string* error = nullptr) const;

private:
    struct Entry {
        Factory factory;
        std::string moduleFile;
    };
    std::map<std::string, Entry, std::less<>> classes_;
};

}  // namespace rt

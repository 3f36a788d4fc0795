#pragma once
#include <memory>

namespace plat {

// Base of everything a value holder can carry as an object reference.
class Object {
public:
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace plat

#pragma once

#include "engine/core/ObjectId.h"

namespace tikkel {

// Base of game objects and components: gives each one an id that handles can check.
class Object {
public:
    Object() : id_(ObjectTable::Add(this)) {}
    virtual ~Object() { ObjectTable::Remove(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetId() const { return id_; }

private:
    ObjectId id_;
};

}  // namespace tikkel

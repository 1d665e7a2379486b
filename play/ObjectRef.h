// A weak reference to an object of an ObjectList. It reads null from the
// moment the object leaves play: removed from its list (even while a walk
// keeps it in memory), cleared with the list, or deleted by its owner, as
// the boss slot deletes its boss. It stays safe to read after the object and
// its list are gone.
//
// A family whose objects others remember derives from Referable as well as
// ListLinks; the families nobody remembers (the shots) stay as small as they
// were, and walks never look at the references.
#pragma once

#include <memory>
#include <type_traits>

#include "play/ObjectList.h"

template <class T>
class ObjectRef;

template <class T>
class Referable {
  public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

  protected:
    ~Referable() {
        if (refCell) {
            *refCell = nullptr;
        }
    }

  private:
    friend class ObjectRef<T>;
    // Shared with the object's references; made by the first of them.
    std::shared_ptr<T*> refCell;
};

template <class T>
class ObjectRef {
  public:
    ObjectRef() = default;
    explicit ObjectRef(T* object) {
        static_assert(std::is_base_of_v<Referable<T>, T>, "only a Referable is remembered");
        if (object == nullptr) {
            return;
        }
        if (!object->refCell) {
            object->refCell = std::make_shared<T*>(object);
        }
        cell = object->refCell;
    }

    // The object while it is alive and still in play, else null.
    T* Get() const {
        if (!cell || *cell == nullptr || (*cell)->removalPending) {
            return nullptr;
        }
        return *cell;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // Given an object and not Reset since, even if the object has left play.
    bool Holds() const { return cell != nullptr; }
    void Reset() { cell.reset(); }

  private:
    std::shared_ptr<T*> cell;
};

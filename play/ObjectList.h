// The unbounded intrusive list every family of game objects lives in.
//
// Objects link through their own ListLinks. Removal deletes the object, but
// while a walk is running it is only marked and the deletion waits until the
// outermost walk ends: an update may kill its neighbours or clear the whole
// list without pulling the ground from under the walk. Objects appended
// during a walk are visited by it. An object that remembers another keeps an
// ObjectRef (play/ObjectRef.h) to it, never a bare pointer.
#pragma once

#include <cassert>

template <class T>
struct ListLinks {
    T* prev = nullptr;
    T* next = nullptr;
    // Removed during a walk; deleted when the walk ends.
    bool removalPending = false;
};

template <class T>
class ObjectList {
  public:
    ObjectList() = default;
    ~ObjectList() { Clear(); }
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    void Append(T* object) {
        assert(object != nullptr && object->prev == nullptr && object->next == nullptr);
        object->prev = tail;
        if (tail != nullptr) {
            tail->next = object;
        } else {
            head = object;
        }
        tail = object;
        ++count;
    }

    void Remove(T* object) {
        assert(object != nullptr);
        if (object->removalPending) {
            return;
        }
        --count;
        if (walkDepth > 0) {
            object->removalPending = true;
            ++pendingCount;
            return;
        }
        Unlink(object);
        delete object;
    }

    void Clear() {
        for (T* object = head; object != nullptr;) {
            T* next = object->next;
            Remove(object);
            object = next;
        }
    }

    // Visits every live object from head to tail.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++walkDepth;
        for (T* object = head; object != nullptr; object = object->next) {
            if (!object->removalPending) {
                visit(object);
            }
        }
        if (--walkDepth == 0 && pendingCount > 0) {
            Sweep();
        }
    }

    T* Head() const { return head; }
    T* Tail() const { return tail; }
    // Live objects: those marked for removal no longer count.
    int Count() const { return count; }
    bool Empty() const { return count == 0; }

  private:
    void Unlink(T* object) {
        if (object->prev != nullptr) {
            object->prev->next = object->next;
        } else {
            head = object->next;
        }
        if (object->next != nullptr) {
            object->next->prev = object->prev;
        } else {
            tail = object->prev;
        }
        object->prev = nullptr;
        object->next = nullptr;
    }

    void Sweep() {
        for (T* object = head; object != nullptr;) {
            T* next = object->next;
            if (object->removalPending) {
                Unlink(object);
                delete object;
            }
            object = next;
        }
        pendingCount = 0;
    }

    T* head = nullptr;
    T* tail = nullptr;
    int count = 0;
    int walkDepth = 0;
    int pendingCount = 0;
};

/*
 * Exercises a linked list that owns its objects, together with references that turn null once the
 * list lets an object go. Probes write their id to a log when destroyed, which lets the tests tell
 * being taken out of the list from being deleted. Outside a walk the two happen together; during
 * ForEach the deletion waits until the walk ends, while references go null at once.
 */
#include "play/ObjectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "play/ObjectRef.h"

namespace {
// The links and the reference support are base classes, so a probe carries its own list position.
// It must be created with new, because the list deletes it.
struct Probe : ListLinks<Probe>, Referable<Probe> {
    Probe(int idValue, std::vector<int>* deletedLog) : id(idValue), deleted(deletedLog) {}
    ~Probe() { deleted->push_back(id); }
    int id;
    std::vector<int>* deleted;
};

struct ListFixture : ::testing::Test {
    // Declared before the list so that it is destroyed after it: the list's destructor deletes the
    // remaining probes, and they still write here.
    std::vector<int> deleted;
    ObjectList<Probe> list;
    // Plain pointers that own nothing. They dangle once the list has deleted the probe, so after
    // that they serve for no more than Fill's bookkeeping.
    std::vector<Probe*> probes;

    void Fill(int n) {
        for (int i = 0; i < n; ++i) {
            probes.push_back(new Probe(i, &deleted));
            list.Append(probes.back());
        }
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        list.ForEach([&ids](Probe* probe) { ids.push_back(probe->id); });
        return ids;
    }
    // Walks head to tail and back, so a broken link in either direction shows.
    void ExpectConsistent(const std::vector<int>& expected) {
        std::vector<int> forward;
        for (Probe* p = list.Head(); p; p = p->next)
            forward.push_back(p->id);
        std::vector<int> backward;
        for (Probe* p = list.Tail(); p; p = p->prev)
            backward.insert(backward.begin(), p->id);
        EXPECT_EQ(forward, expected);
        EXPECT_EQ(backward, expected);
        EXPECT_EQ(list.Count(), static_cast<int>(expected.size()));
    }
    bool Deleted(int id) const {
        return std::find(deleted.begin(), deleted.end(), id) != deleted.end();
    }
};
}  // namespace

TEST_F(ListFixture, RemovingDuringAWalkKeepsHeadTailAndCount) {
    struct Case {
        int size;
        int removed;
        std::vector<int> left;
    };
    // In order: removing the head, the tail, the middle and the sole object, with the ids that
    // should be left.
    const Case cases[] = {{3, 0, {1, 2}}, {3, 2, {0, 1}}, {3, 1, {0, 2}}, {1, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " removing " << c.removed);
        // Clearing the list deletes the previous case's leftovers, which adds their ids to the
        // log, so the log has to be emptied after it.
        list.Clear();
        probes.clear();
        deleted.clear();
        Fill(c.size);
        list.ForEach([&](Probe* probe) {
            if (probe->id == c.removed)
                list.Remove(probe);
        });
        ExpectConsistent(c.left);
        // The whole log is compared, so a second deletion or a wrongly deleted neighbour would
        // fail too.
        EXPECT_EQ(deleted, std::vector<int>{c.removed});
    }
}

TEST_F(ListFixture, AWalkSurvivesItsVisitorClearingTheWholeList) {
    Fill(4);
    std::vector<int> visited;
    list.ForEach([&](Probe* probe) {
        visited.push_back(probe->id);
        if (probe->id == 1)
            list.Clear();
    });
    // The walk stops after the visit that cleared the list: 2 and 3 are never visited.
    EXPECT_EQ(visited, (std::vector<int>{0, 1}));
    ExpectConsistent({});
    // The cleared probes are deleted even though the walk did not reach them all.
    EXPECT_EQ(deleted.size(), 4u);
}

TEST_F(ListFixture, ObjectsAppendedDuringAWalkAreVisitedByIt) {
    Fill(2);
    std::vector<int> visited;
    list.ForEach([&](Probe* probe) {
        visited.push_back(probe->id);
        if (probe->id == 0)
            list.Append(new Probe(9, &deleted));
    });
    // The probe is appended while 0 is being visited, so the walk has to read the tail as it goes
    // rather than fix its end at the start.
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 9}));
    ExpectConsistent({0, 1, 9});
}

TEST_F(ListFixture, RemovalOutsideAWalkDeletesAtOnceAndTwiceIsHarmlessInside) {
    Fill(3);
    list.Remove(probes[1]);
    EXPECT_EQ(deleted, std::vector<int>{1});
    ExpectConsistent({0, 2});
    list.ForEach([&](Probe* probe) {
        // Deletion waits for the walk to end, so the pointer is still valid for the second call,
        // which must not lower the count or delete again.
        list.Remove(probes[2]);
        list.Remove(probes[2]);
    });
    ExpectConsistent({0});
}

TEST_F(ListFixture, AReferenceReadsItsObjectUntilTheListLetsItGoByAnyRoad) {
    Fill(3);
    const ObjectRef<Probe> removedRef(probes[0]);
    const ObjectRef<Probe> inWalkRef(probes[1]);
    const ObjectRef<Probe> neighbourRef(probes[2]);
    EXPECT_EQ(removedRef.Get(), probes[0]);

    list.Remove(probes[0]);
    EXPECT_TRUE(Deleted(0));
    EXPECT_EQ(removedRef.Get(), nullptr);

    // Removed during a walk: still in memory until the walk ends, but already out of play.
    bool nullWhileDeferred = false;
    list.ForEach([&](Probe* probe) {
        if (probe->id == 1) {
            list.Remove(probe);
        } else if (probe->id == 2) {
            // Looks at probe 1 from a later visit of the same walk: its reference is already null,
            // yet its id is not in the log.
            nullWhileDeferred = !inWalkRef && !Deleted(1);
        }
    });
    EXPECT_TRUE(nullWhileDeferred);
    EXPECT_TRUE(Deleted(1));
    EXPECT_FALSE(inWalkRef);
    EXPECT_EQ(neighbourRef.Get(), probes[2]) << "a neighbour's removal reached its reference";

    // Clear is the third way out of the list, after removal outside and inside a walk.
    list.Clear();
    EXPECT_FALSE(neighbourRef);
}

TEST_F(ListFixture, AWalkThatClearsItsListNullsEveryReferenceAtOnce) {
    Fill(3);
    // Builds one reference per probe straight from the range of pointers.
    const std::vector<ObjectRef<Probe>> refs(probes.begin(), probes.end());
    std::vector<bool> liveAfterClear;
    list.ForEach([&](Probe* probe) {
        if (probe->id != 0) {
            return;
        }
        list.Clear();
        // Read inside the visitor, before the walk has ended, so the references cannot be relying
        // on the deletion to turn null.
        for (const ObjectRef<Probe>& ref : refs) {
            liveAfterClear.push_back(static_cast<bool>(ref));
        }
    });
    EXPECT_EQ(liveAfterClear, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(deleted.size(), 3u);
}

TEST_F(ListFixture, ReferencesToOneObjectShareItsFateButNotEachOthersReset) {
    Fill(1);
    Probe* probe = probes[0];
    ObjectRef<Probe> first(probe);
    ObjectRef<Probe> second(probe);
    const ObjectRef<Probe> copy = first;
    // Reset detaches this reference alone; the copy made from it keeps pointing at the probe.
    first.Reset();
    EXPECT_FALSE(first);
    EXPECT_EQ(second.Get(), probe);
    EXPECT_EQ(copy.Get(), probe);
    // Taken after every earlier one is dropped.
    second.Reset();
    const ObjectRef<Probe> later(probe);
    EXPECT_EQ(later.Get(), probe);
    list.Remove(probe);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(later);
    EXPECT_FALSE(ObjectRef<Probe>());
    EXPECT_FALSE(ObjectRef<Probe>(nullptr));
}

TEST(ObjectRefLifetime, AReferenceOutlivesItsObjectAndItsList) {
    std::vector<int> deleted;
    ObjectRef<Probe> ref;
    {
        // The inner scope destroys the list, and with it the probe, while the reference declared
        // outside lives on.
        ObjectList<Probe> list;
        auto* probe = new Probe(7, &deleted);
        list.Append(probe);
        ref = ObjectRef<Probe>(probe);
        EXPECT_EQ(ref.Get(), probe);
    }
    EXPECT_EQ(deleted, std::vector<int>{7});
    EXPECT_EQ(ref.Get(), nullptr);
    // Copying a reference whose object is gone has to work and give another null one.
    const ObjectRef<Probe> copyOfDead = ref;
    EXPECT_EQ(copyOfDead.Get(), nullptr);
}

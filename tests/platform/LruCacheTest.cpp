// The bounded cache behind the rendered-text textures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/LruCache.h"

using platform::LruCache;

TEST(LruCache, DropsTheEntryUsedLongestAgo) {
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    // Using "a" makes "b" the oldest.
    ASSERT_NE(cache.Find("a"), nullptr);
    // With room for two entries, this third key forces one out. The Find above has to come first:
    // without it "a" would be the oldest and be dropped instead.
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCache, ReplacingAKeyKeepsOneEntryAndReleasesTheOldValue) {
    LruCache<int, std::shared_ptr<int>> cache(3);
    auto first = std::make_shared<int>(1);
    std::weak_ptr<int> watch = first;
    // Without the move, the test's own pointer would keep the value alive and the weak_ptr could
    // not show whether replacing the key destroyed it.
    cache.Insert(7, std::move(first));
    cache.Insert(7, std::make_shared<int>(2));
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(**cache.Find(7), 2);
    cache.Clear();
    EXPECT_EQ(cache.Find(7), nullptr);
    EXPECT_EQ(cache.Size(), 0u);
}

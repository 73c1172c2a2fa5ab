// CLPA growth, removal, sorting and the two allocation failures.
#include <cstdlib>

#include "common/clpa.h"
#include "platform/fake/memory.h"
#include "tests/unit/world_test.h"

namespace {

class ClpaTest : public WorldTest {
 protected:
  void TearDown() override { list.Free(); }
  CLPA list;
};

TEST_F(ClpaTest, GrowsByExactSteps) {
  EXPECT_TRUE(list.Add(10));
  EXPECT_EQ(list.capacity, 1u);  // growBy 0: every append reallocates to the new count
  EXPECT_TRUE(list.Add(20));
  EXPECT_EQ(list.capacity, 2u);

  CLPA spaced;
  EXPECT_EQ(spaced.SetGrowBy(100), 0u);
  EXPECT_EQ(spaced.SetGrowBy(3), 100u);
  for (int i = 0; i < 5; ++i) spaced.Add(std::uint64_t(i));
  EXPECT_EQ(spaced.capacity, 8u);  // 1 + 3 at first, then 4 + 1 + 3
  EXPECT_EQ(spaced.count, 5u);
  EXPECT_EQ(spaced.items[4], 4u);
  spaced.Free();
}

TEST_F(ClpaTest, PointersAreStoredSignExtended) {
  int value = 5;
  ASSERT_TRUE(list.AddPointer(&value));
  EXPECT_EQ(list.PointerAt<int>(0), &value);
  const void* high = reinterpret_cast<const void*>(std::intptr_t(-16));
  list.AddPointer(high);
  EXPECT_EQ(list.items[1], ~std::uint64_t(15));
}

TEST_F(ClpaTest, RemoveAtMovesLaterEntriesDownAndKeepsCapacity) {
  for (std::uint64_t v : {1, 2, 3, 4}) list.Add(v);
  EXPECT_TRUE(list.RemoveAt(1));
  ASSERT_EQ(list.count, 3u);
  EXPECT_EQ(list.items[0], 1u);
  EXPECT_EQ(list.items[1], 3u);
  EXPECT_EQ(list.items[2], 4u);
  EXPECT_EQ(list.capacity, 4u);
  EXPECT_FALSE(list.RemoveAt(list.count));
  EXPECT_TRUE(list.RemoveAt(2));
  EXPECT_EQ(list.count, 2u);
}

TEST_F(ClpaTest, FreeKeepsSettingsAndNextAddAllocatesFreshBlock) {
  list.SetGrowBy(2);
  list.compare = [](const void*, const void*) { return 0; };
  list.Add(1);
  list.Free();
  EXPECT_EQ(list.items, nullptr);
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(list.capacity, 0u);
  EXPECT_EQ(list.growBy, 2u);
  EXPECT_NE(list.compare, nullptr);
  EXPECT_TRUE(list.Add(9));
  EXPECT_EQ(list.capacity, 3u);
  EXPECT_EQ(list.items[0], 9u);
}

TEST_F(ClpaTest, SortUsesCompareOrDoesNothing) {
  for (std::uint64_t v : {3, 1, 2}) list.Add(v);
  list.Sort();
  EXPECT_EQ(list.items[0], 3u);  // no comparison: order kept
  list.compare = [](const void* a, const void* b) {
    auto x = *static_cast<const std::uint64_t*>(a), y = *static_cast<const std::uint64_t*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
  };
  list.Sort();
  EXPECT_EQ(list.items[0], 1u);
  EXPECT_EQ(list.items[1], 2u);
  EXPECT_EQ(list.items[2], 3u);
}

TEST_F(ClpaTest, FirstBlockFailureShowsAllocErrorAndLeavesArrayEmpty) {
  fake::FailAllocationAfter(0);
  EXPECT_FALSE(list.Add(1));
  EXPECT_EQ(list.items, nullptr);
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(Log("MessageBox"),
            std::vector<std::string>{
                "MessageBox owner=0 \"CLPA: alloc error!\" \"\" style=0x10000 -> 1"});
  EXPECT_TRUE(list.Add(1));  // the next allocation succeeds again
}

TEST_F(ClpaTest, GrowthFailureShowsReallocErrorAndKeepsContents) {
  list.Add(7);
  list.Add(8);
  std::uint64_t* block = list.items;
  fake::FailAllocationAfter(0);
  EXPECT_FALSE(list.Add(9));
  EXPECT_EQ(list.items, block);
  EXPECT_EQ(list.count, 2u);
  EXPECT_EQ(list.capacity, 2u);
  EXPECT_EQ(list.items[1], 8u);
  EXPECT_EQ(Log("MessageBox"),
            std::vector<std::string>{
                "MessageBox owner=0 \"CLPA: realloc error!\" \"\" style=0x10000 -> 1"});
}

}  // namespace

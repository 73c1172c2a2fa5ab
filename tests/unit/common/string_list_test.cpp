// StringList: owned copies, removal, clearing, and loading list files.
#include "common/string_list.h"
#include "platform/fake/memory.h"
#include "platform/files.h"
#include "tests/unit/world_test.h"

#include <fstream>
#include <sstream>

namespace {

// Binary mode keeps the fixture's line ends as stored. A fixture that does not open gives an empty
// string, so it shows up as a failed comparison in the test and not as an error here.
std::string Fixture(const char* name) {
  std::ifstream in(std::string(PELK_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class StringListTest : public WorldTest {
 protected:
  // Also runs after a test that has already cleared the list, so Clear must accept an empty one.
  void TearDown() override { list.Clear(); }

  // Copies each string, so the result stays valid when the list changes. Each entry must hold a
  // string, which is why the test with an empty entry checks the count instead.
  std::vector<std::u16string> Entries() const {
    std::vector<std::u16string> out;
    for (std::uint32_t i = 0; i < list.count; ++i) out.push_back(list.At(i));
    return out;
  }

  StringList list;
};

TEST_F(StringListTest, AddCopyOwnsCopiesAndTracksLongest) {
  char16_t text[] = u"abc";
  EXPECT_TRUE(list.AddCopy(text));
  text[0] = u'X';  // the list holds its own copy
  EXPECT_TRUE(list.AddCopy(u"longer one"));
  EXPECT_TRUE(list.AddCopy(u""));
  EXPECT_FALSE(list.AddCopy(nullptr));
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"abc", u"longer one", u""}));
  // Counted without the terminator: "longer one" has 10 units. The empty string became an entry,
  // while the null pointer added none.
  EXPECT_EQ(list.longest, 10u);
}

TEST_F(StringListTest, RemoveAtAndClearFreeTheStrings) {
  const std::size_t before = fake::LiveAllocations();
  list.AddCopy(u"a");
  list.AddCopy(u"b");
  list.AddCopy(u"c");
  EXPECT_TRUE(list.RemoveAt(0));
  // Removal closes the gap, so after the first one the valid indexes are 0 and 1.
  EXPECT_FALSE(list.RemoveAt(2));
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"b", u"c"}));
  EXPECT_EQ(fake::LiveAllocations(), before + 3);  // two strings and the block

  list.Clear();
  // Clear releases the entry block along with the strings, which brings the count back to where it
  // was before the first add.
  EXPECT_EQ(fake::LiveAllocations(), before);
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(list.longest, 0u);
}

TEST_F(StringListTest, RemoveAtRefusesEmptyEntry) {
  // Adds an entry that holds no string. RemoveAt refuses it and leaves it in place.
  list.Add(0);
  EXPECT_FALSE(list.RemoveAt(0));
  EXPECT_EQ(list.count, 1u);
}

TEST_F(StringListTest, FailedCopyReturnsFalseWithoutMessage) {
  // The argument is how many allocations still succeed before one fails; with 0 the string copy
  // itself fails.
  fake::FailAllocationAfter(0);
  EXPECT_FALSE(list.AddCopy(u"x"));
  EXPECT_EQ(list.count, 0u);
  EXPECT_TRUE(Log("MessageBox").empty());
}

TEST_F(StringListTest, BlockFailureFreesTheCopy) {
  const std::size_t before = fake::LiveAllocations();
  fake::FailAllocationAfter(1);  // the copy succeeds, the entry block does not
  EXPECT_FALSE(list.AddCopy(u"x"));
  EXPECT_EQ(fake::LiveAllocations(), before);
  // Unlike a failed copy, a failed entry block is reported to the user, once.
  EXPECT_EQ(Log("MessageBox").size(), 1u);
}

TEST_F(StringListTest, LoadSkipsCommentsAndEmptyLinesAndLowersTheRest) {
  WriteDeviceFile(u"\\Program Files\\pelk\\ignoretasks.txt", Fixture("list.txt"));
  list.AddCopy(u"old");
  list.LoadFromFile(u"\\Program Files\\pelk\\ignoretasks.txt");
  // "old" is gone because a load replaces the list. Leading blanks are kept as part of the entry.
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"  calc.exe", u"notes"}));
}

TEST_F(StringListTest, LongLineArrivesAsPiecesOf254) {
  // 300 units split into 254 and 46. The "b" after them shows that the next line still starts an
  // entry of its own.
  WriteDeviceFile(u"\\l.txt", std::string(300, 'A') + "\r\nb\r\n");
  list.LoadFromFile(u"\\l.txt");
  ASSERT_EQ(list.count, 3u);
  EXPECT_EQ(list.At(0), std::u16string(254, u'a'));
  EXPECT_EQ(list.At(1), std::u16string(46, u'a'));
  EXPECT_EQ(list.At(2), std::u16string(u"b"));
  EXPECT_EQ(list.longest, 254u);
}

// The old entries may only be dropped once the file is open, so each of the three failures below
// must leave "kept" alone.
TEST_F(StringListTest, FileThatDoesNotOpenLeavesPreviousEntries) {
  list.AddCopy(u"kept");
  list.LoadFromFile(u"\\missing.txt");
  WriteDeviceFile(u"\\readonly.txt", "x\r\n");
  fake::SetAttributes(u"\\readonly.txt", pl::FILE_ATTRIBUTE_READONLY);
  list.LoadFromFile(u"\\readonly.txt");  // "r+t" needs write access
  WriteDeviceFile(u"\\locked.txt", "x\r\n");
  fake::LockFile(u"\\locked.txt");
  list.LoadFromFile(u"\\locked.txt");
  EXPECT_EQ(Entries(), std::vector<std::u16string>{u"kept"});
}

TEST_F(StringListTest, LoadGoesOnAfterAFailedCopy) {
  WriteDeviceFile(u"\\l.txt", "one\ntwo\nthree\n");
  // Room for 10 entries means the block is allocated once. Growing again for "three" would add an
  // allocation to the sequence counted below.
  list.SetGrowBy(10);
  fake::FailAllocationAfter(2);  // "one" and the block succeed, the copy of "two" fails
  list.LoadFromFile(u"\\l.txt");
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"one", u"three"}));
}

}  // namespace

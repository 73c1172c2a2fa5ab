// Device paths map below the world's folder, and nowhere else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/files.h"
#include "platform/fake/world.h"
#include "platform/files.h"

// A ".." with nothing left to remove is dropped, so no path climbs above the root. In "\a\..\..\b"
// the first ".." cancels "a" and the second does nothing, which leaves "/b". A path without a
// leading backslash also counts from the root.
TEST(HostPath, DevicePathsStayInsideTheWorld) {
  fake::Reset();
  const std::string root = fake::world().root;
  const struct {
    const char16_t* device;
    const char* host;
  } cases[] = {
      {u"\\Windows\\x.txt", "/Windows/x.txt"},
      {u"Windows\\x.txt", "/Windows/x.txt"},
      {u"\\Windows\\..\\x.txt", "/x.txt"},
      {u"\\..\\..\\etc\\passwd", "/etc/passwd"},
      {u"\\a\\..\\..\\b", "/b"},
  };
  for (const auto& c : cases) EXPECT_EQ(fake::HostPath(c.device), root + c.host) << fake::Utf8(c.device);
}

// The file calls resolve ".." the same way: a listing of "..\.." is the device's root.
TEST(HostPath, FileCallsStayInsideTheWorldToo) {
  fake::Reset();
  fake::PutFile(u"\\only.txt", "x");
  for (const char16_t* pattern : {u"..\\..\\*", u"\\..\\*", u"\\.\\..\\*.*"}) {
    pl::WIN32_FIND_DATAW data;
    pl::HANDLE find = pl::FindFirstFileW(pattern, &data);
    ASSERT_NE(find, pl::INVALID_HANDLE_VALUE) << fake::Utf8(pattern);
    // FindFirstFileW already delivers the first entry, so it has to be stored before the loop asks
    // for the next. The exact comparison below then also fails on extra names, such as entries of
    // a host folder above the world.
    std::vector<std::u16string> names{data.cFileName};
    while (pl::FindNextFileW(find, &data)) names.push_back(data.cFileName);
    pl::FindClose(find);
    EXPECT_EQ(names, std::vector<std::u16string>{u"only.txt"}) << fake::Utf8(pattern);
  }
  EXPECT_EQ(pl::GetFileAttributesW(u"\\..\\only.txt"), pl::FILE_ATTRIBUTE_NORMAL);
}

// Device paths map below the world's folder, and nowhere else.
#include <gtest/gtest.h>

#include "platform/fake/world.h"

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

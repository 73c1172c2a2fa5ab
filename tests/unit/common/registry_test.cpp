// Registry reads with their type and size rules, the one write, and the fake's key rules.
#include "common/registry.h"
#include "platform/fake/registry.h"
#include "platform/memory.h"
#include "platform/registry.h"
#include "tests/unit/world_test.h"

namespace {

using pl::HKEY_CURRENT_USER;
// Some tests spell this key in other letter case, so they also rely on key and value names being
// matched without regard to case.
const char16_t* const kKey = u"Software\\pelk\\pelkmenu";

class RegistryTest : public WorldTest {
 protected:
  // Runs after each test body, so a read or write helper that returns early without closing its
  // key fails here even when its result was right.
  void TearDown() override { EXPECT_EQ(fake::OpenRegistryKeys(), 0); }
};

TEST_F(RegistryTest, DwordOnlyWithDwordType) {
  fake::SetRegistryDword(HKEY_CURRENT_USER, kKey, u"sbsize", 42);
  fake::SetRegistryString(HKEY_CURRENT_USER, kKey, u"text", u"42");
  // Starting from 99 shows that the 42 was written by the call, and further down that a failed
  // read stores 0 instead of leaving the caller's value.
  pl::DWORD n = 99;
  EXPECT_TRUE(RegReadDword(HKEY_CURRENT_USER, u"SOFTWARE\\PELK\\PelkMenu", u"SBSIZE", &n));
  EXPECT_EQ(n, 42u);
  // One name holds the string "42" and the other does not exist. Both count as absent: text is not
  // parsed into a number.
  for (const char16_t* name : {u"text", u"missing"}) {
    n = 99;
    EXPECT_FALSE(RegReadDword(HKEY_CURRENT_USER, kKey, name, &n));
    EXPECT_EQ(n, 0u);
  }
  n = 99;
  EXPECT_FALSE(RegReadDword(HKEY_CURRENT_USER, u"Software\\none", u"sbsize", &n));
  EXPECT_EQ(n, 0u);
}

TEST_F(RegistryTest, StringOnlyWithStringTypeAndCutToCapacity) {
  fake::SetRegistryString(HKEY_CURRENT_USER, kKey, u"CmdLine", u"#profile(work) #menu(x)");
  fake::SetRegistryDword(HKEY_CURRENT_USER, kKey, u"n", 1);
  char16_t buffer[8] = u"junk";
  EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, kKey, u"cmdline", buffer, 8));
  // The capacity counts the terminator, so 8 units leave room for the first 7 of the stored text.
  // A cut value still returns true.
  EXPECT_EQ(std::u16string(buffer), u"#profil");
  char16_t other[8] = u"junk";
  EXPECT_FALSE(RegReadString(HKEY_CURRENT_USER, kKey, u"n", other, 8));
  EXPECT_EQ(other[0], 0);
}

TEST_F(RegistryTest, StringStoredWithoutTerminatorIsTerminated) {
  // The explicit length of 4 keeps the embedded zero bytes. They form the two units "a" and "b"
  // with no terminator stored, and the buffer is not initialised, so the zero after "ab" has to
  // come from RegReadString.
  fake::SetRegistryValue(HKEY_CURRENT_USER, kKey, u"s", pl::REG_SZ, std::string("a\0b\0", 4));
  char16_t buffer[16];
  EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, kKey, u"s", buffer, 16));
  EXPECT_EQ(std::u16string(buffer), u"ab");
}

TEST_F(RegistryTest, ValueBlockWithSizeAndTypeUpTo8096Bytes) {
  fake::SetRegistryValue(HKEY_CURRENT_USER, kKey, u"fits", pl::REG_BINARY, std::string(8096, 'b'));
  fake::SetRegistryValue(HKEY_CURRENT_USER, kKey, u"big", pl::REG_BINARY, std::string(8097, 'b'));
  // The size starts at 1 and the type at 0, so the values checked below can only come from the
  // call.
  pl::DWORD size = 1, type = 0;
  pl::BYTE* block = RegReadValue(HKEY_CURRENT_USER, kKey, u"fits", &size, &type);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(size, 8096u);
  EXPECT_EQ(type, pl::REG_BINARY);
  EXPECT_EQ(block[8095], 'b');
  // The caller owns the returned block and releases it with LocalFree.
  pl::LocalFree(block);

  size = 1;
  EXPECT_EQ(RegReadValue(HKEY_CURRENT_USER, kKey, u"big", &size, &type), nullptr);
  EXPECT_EQ(size, 0u);
  char16_t text[4];
  EXPECT_FALSE(RegReadString(HKEY_CURRENT_USER, kKey, u"big", text, 4));  // too large: absent
  size = 1;
  EXPECT_EQ(RegReadValue(HKEY_CURRENT_USER, u"Software\\none", u"x", &size, &type), nullptr);
  EXPECT_EQ(size, 0u);
}

TEST_F(RegistryTest, WriteDwordCreatesTheKey) {
  EXPECT_EQ(RegWriteDword(HKEY_CURRENT_USER, u"Software\\pelk\\new", u"sws", 5), 0u);
  EXPECT_EQ(fake::RegistryDword(HKEY_CURRENT_USER, u"software\\PELK\\new", u"SWS"), 5u);
  // Read before the second write, so the log holds just one create and one set.
  EXPECT_EQ(Log("Reg"), (std::vector<std::string>{"RegCreateKey HKCU\\Software\\pelk\\new",
                                                    "RegSetValue HKCU\\Software\\pelk\\new sws 4 5"}));
  EXPECT_EQ(RegWriteDword(HKEY_CURRENT_USER, u"Software\\pelk\\new", u"sws", 6), 0u);
  EXPECT_EQ(fake::RegistryDword(HKEY_CURRENT_USER, u"Software\\pelk\\new", u"sws"), 6u);
}

TEST_F(RegistryTest, LeadingBackslashIsRefusedAsOnTheDesktop) {
  fake::SetRegistryDword(HKEY_CURRENT_USER, kKey, u"sws", 1);
  // Apart from letter case and the leading backslash this path names the existing key, so the
  // backslash alone causes the refusal. RegWriteDword hands the error code back to its caller.
  EXPECT_EQ(RegWriteDword(HKEY_CURRENT_USER, u"\\Software\\pelk\\pelkmenu", u"shs", 2),
            pl::ERROR_BAD_PATHNAME);
  pl::DWORD n = 7;
  EXPECT_FALSE(RegReadDword(HKEY_CURRENT_USER, u"\\Software\\pelk\\pelkmenu", u"sws", &n));
  EXPECT_EQ(n, 0u);
  // Doubled and trailing backslashes are accepted; only a leading one is refused.
  EXPECT_TRUE(RegReadDword(HKEY_CURRENT_USER, u"Software\\\\pelk\\pelkmenu\\", u"sws", &n));
}

TEST_F(RegistryTest, QueryFollowsWin32SizeRules) {
  fake::SetRegistryString(HKEY_CURRENT_USER, kKey, u"s", u"abc");
  pl::HKEY key = nullptr;
  ASSERT_EQ(pl::RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, pl::KEY_READ, &key), 0);
  pl::DWORD type = 0, size = 0;
  // A null data pointer asks for the size alone, in bytes with the terminator: "abc" is 4 units of
  // 2 bytes, so 8.
  EXPECT_EQ(pl::RegQueryValueExW(key, u"s", nullptr, &type, nullptr, &size), 0);
  EXPECT_EQ(size, 8u);
  pl::BYTE small[4];
  // The size is read as well as written: it goes in as the buffer's 4 bytes and comes back as the
  // 8 needed, along with ERROR_MORE_DATA.
  size = 4;
  EXPECT_EQ(pl::RegQueryValueExW(key, u"s", nullptr, &type, small, &size),
            pl::LONG(pl::ERROR_MORE_DATA));
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(pl::RegQueryValueExW(key, u"none", nullptr, &type, small, &size),
            pl::LONG(pl::ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(pl::RegCloseKey(key), 0);
}

TEST_F(RegistryTest, SubKeysEnumerateInTheOrderMade) {
  // "b" is made before "A", so sorted output would fail the comparison below.
  fake::MakeRegistryKey(HKEY_CURRENT_USER, u"Software\\Classes\\b");
  fake::MakeRegistryKey(HKEY_CURRENT_USER, u"Software\\Classes\\A");
  pl::HKEY key = nullptr;
  ASSERT_EQ(pl::RegOpenKeyExW(HKEY_CURRENT_USER, u"software\\classes", 0, pl::KEY_READ, &key), 0);
  std::vector<std::u16string> names;
  char16_t name[260];
  pl::DWORD length = 260;
  // The length goes in as capacity and comes out as the name's length without terminator. Without
  // the reset to 260, "b" would leave 1, too small for "A" and its terminator, and the loop would
  // end after one name.
  for (pl::DWORD i = 0; pl::RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr,
                                          nullptr) == 0;
       ++i, length = 260)
    names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"b", u"A"}));
  pl::RegCloseKey(key);
}

}  // namespace

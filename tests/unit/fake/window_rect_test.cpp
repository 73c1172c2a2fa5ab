// Window rectangles of the fake world: a position or size left to the platform, and sums that
// would leave the int range.
#include <climits>

#include "platform/window.h"
#include "tests/unit/world_test.h"

namespace {

// Leaves every message to DefWindowProcW, so the window procedure adds no sizing of its own to the
// rectangles.
pl::LRESULT PELK_WINAPI Plain(pl::HWND h, pl::UINT msg, pl::WPARAM w, pl::LPARAM l) {
  return pl::DefWindowProcW(h, msg, w, l);
}

class WindowRect : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    pl::WNDCLASSW wc{};
    wc.lpfnWndProc = Plain;
    wc.lpszClassName = u"Plain";
    pl::RegisterClassW(&wc);
  }
  static pl::RECT Rect(pl::HWND h) {
    // Starts with values no test expects, so a GetWindowRect that writes nothing cannot pass for
    // the origin with no size.
    pl::RECT r{-1, -1, -1, -1};
    pl::GetWindowRect(h, &r);
    return r;
  }
};

TEST_F(WindowRect, DefaultPositionAndSizeGiveTheOriginWithNoSize) {
  const int d = pl::CW_USEDEFAULT;
  pl::HWND w = pl::CreateWindowExW(0, u"Plain", u"", 0, d, d, d, d, nullptr, nullptr, nullptr,
                                   nullptr);
  ASSERT_NE(w, nullptr);
  const pl::RECT r = Rect(w);
  EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(WindowRect, EdgesBeyondTheIntRangeStopAtIt) {
  pl::HWND parent = pl::CreateWindowExW(0, u"Plain", u"", 0, 2000000000, -2000000000, 10, 10,
                                        nullptr, nullptr, nullptr, nullptr);
  // The child's position counts from its parent: 2000000000 twice is 4000000000, beyond INT_MAX,
  // so left stops there and right cannot go further. The top stops at INT_MIN in the same way. The
  // height is added to the stopped top, which gives INT_MIN + 5; stopping the true sum of
  // -3999999995 would give INT_MIN.
  pl::HWND child = pl::CreateWindowExW(0, u"Plain", u"", pl::WS_CHILD, 2000000000, -2000000000,
                                       2000000000, 5, parent, nullptr, nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  const pl::RECT r = Rect(child);
  EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}),
            (std::vector<int>{INT_MAX, INT_MIN, INT_MAX, INT_MIN + 5}));
}

}  // namespace

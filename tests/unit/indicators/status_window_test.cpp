// The status window: its creation on or off the top bar, the power thread and the timers that
// refresh it, closing while a notification arrives, drawing text and bars, and taps.
#include <cstdio>
#include <string>
#include <vector>

#include "common/text.h"

#include "launcher/indicators/status_window.h"
#include "launcher/launcher_messages.h"
#include "platform/fake/device_status.h"
#include "platform/fake/gesture.h"
#include "platform/fake/handles.h"
#include "platform/fake/power_notify.h"
#include "platform/fake/sync.h"
#include "platform/gesture.h"
#include "tests/unit/indicators/indicator_fixture.h"

namespace {

class StatusWindowTest : public IndicatorTest {
 protected:
  void SetUp() override {
    IndicatorTest::SetUp();
    fake::SetBatteryPercent(87);
    displaySettings.statusOn = 1;
    displaySettings.statusStyle = 1;  // "#BATTERY" without "DIGITAL"
  }
  void TearDown() override {
    if (status.window) pl::SendMessageW(status.window, pl::WM_CLOSE, 0, 0);
    fake::OnWait(nullptr);
    IndicatorTest::TearDown();
  }

  bool Create() { return status.Create(main, nullptr); }

  StatusWindow status;
};

TEST_F(StatusWindowTest, OnTheTopBarItIsAChildRaisedAboveTheBar) {
  pl::HWND bar = AddTopBar();
  ASSERT_TRUE(Create());
  fake::FakeWindow* w = fake::FindFakeWindow(status.window);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->parent, bar);
  EXPECT_EQ(w->style, pl::WS_CHILD | pl::WS_VISIBLE | pl::WS_BORDER);
  EXPECT_EQ(w->exStyle & pl::WS_EX_TOPMOST, pl::WS_EX_TOPMOST);
  EXPECT_EQ(Edges(status.window), (std::vector<int>{27, 0, 113, 8}));  // defaults: bars 86 x 8
  EXPECT_EQ(LinesWith("SetWindowPos " + Id(status.window) + " after=-1 0,0,0,0 flags=0x43").size(),
            1u);
  EXPECT_EQ(relayTargets.statusWindow.load(), status.window);
}

TEST_F(StatusWindowTest, AwayFromTheBarItIsTopLevelAndTextStyleFitsHundredPercent) {
  AddTopBar();
  displaySettings.statusStyle = 0;
  displaySettings.statusFromBottom = 1;
  displaySettings.statusY = 20;
  displaySettings.statusW = 10;
  displaySettings.statusH = 10;
  ASSERT_TRUE(Create());
  fake::FakeWindow* w = fake::FindFakeWindow(status.window);
  EXPECT_EQ(w->parent, nullptr);
  EXPECT_EQ(w->style, pl::WS_VISIBLE | pl::WS_BORDER);
  EXPECT_EQ(w->exStyle, pl::WS_EX_TOPMOST | pl::WS_EX_NOANIMATION);
  // "100%" is 24 x 12 in the fake font: 24 + 1 + 2 wide, 12 + 1 + 1 high.
  EXPECT_EQ(Edges(status.window), (std::vector<int>{27, 620, 54, 634}));
}

TEST_F(StatusWindowTest, PowerNotificationsRefreshThroughTheThread) {
  displaySettings.statusStyle = 0;
  displaySettings.statusInterval = 30;
  ASSERT_TRUE(Create());
  EXPECT_EQ(Log("CreateMsgQueue size=20 max=44 read=1").size(), 1u);
  EXPECT_EQ(LinesWith("RequestPowerNotifications").size(), 1u);
  EXPECT_TRUE(LinesWith("SetTimer " + Id(status.window) + " 1 ").empty());
  EXPECT_EQ(Log("SetTimer " + Id(status.window) + " 10 30000").size(), 1u);

  fake::SetBatteryPercent(42);
  ASSERT_EQ(fake::DeliverPowerChange(), 1);
  fake::RunThreads();  // reads the broadcast, posts the refresh, ends (nothing else to wait for)
  EXPECT_EQ(Log("PostMessage " + Id(status.window) + " 1359 0 0").size(), 1u);
  fake::RunPostedMessages();
  EXPECT_EQ(std::u16string(status.status.text), u"42%");
  EXPECT_EQ(LinesWith("DrawText \"42%\"").size(), 1u);
}

TEST_F(StatusWindowTest, WithoutNotificationsTheFallbackTimerRuns) {
  fake::FailMsgQueues(true);
  ASSERT_TRUE(Create());
  EXPECT_EQ(Log("SetTimer " + Id(status.window) + " 1 60000").size(), 1u);
  EXPECT_TRUE(Log("CreateThread").empty());
  fake::SetBatteryPercent(5);
  ASSERT_TRUE(fake::FireTimer(status.window, kStatusFallbackTimer));
  EXPECT_EQ(std::u16string(status.status.text), u"5%");

  const pl::HWND window = status.window;
  pl::SendMessageW(window, pl::WM_CLOSE, 0, 0);
  EXPECT_EQ(Log("KillTimer " + Id(window) + " 1").size(), 1u);
  EXPECT_FALSE(pl::IsWindow(window));
  EXPECT_TRUE(fake::OpenKernelHandles().empty());
}

// The top bar takes its children with it: the thread is stopped all the same.
TEST_F(StatusWindowTest, GoingWithTheTopBarStopsTheThread) {
  pl::HWND bar = AddTopBar();
  ASSERT_TRUE(Create());
  fake::OnWait([](pl::HANDLE) { fake::RunThreads(); });  // the thread runs while it is waited for
  pl::DestroyWindow(bar);
  EXPECT_EQ(status.window, nullptr);
  EXPECT_EQ(Log("SetEvent").size(), 1u);
  EXPECT_TRUE(fake::OpenKernelHandles().empty()) << "thread, event, queue and request all closed";
}

TEST_F(StatusWindowTest, RefusedNotificationsGiveBackTheQueue) {
  fake::RefusePowerNotifications(true);
  ASSERT_TRUE(Create());
  EXPECT_EQ(LinesWith("CloseMsgQueue").size(), 1u);
  EXPECT_EQ(Log("SetTimer " + Id(status.window) + " 1 60000").size(), 1u);
}

// A notification that arrives while the window waits for its thread to end: the thread posts
// its refresh instead of waiting for the window, and ends on the stop event.
TEST_F(StatusWindowTest, ClosingWhileANotificationArrivesNeverWaitsOnTheWindow) {
  ASSERT_TRUE(Create());
  const pl::HWND window = status.window;
  fake::DeliverPowerChange();
  fake::OnWait([](pl::HANDLE) { fake::RunThreads(); });
  pl::SendMessageW(window, pl::WM_CLOSE, 0, 0);

  EXPECT_FALSE(pl::IsWindow(window));
  EXPECT_EQ(Log("PostMessage " + Id(window) + " 1359 0 0").size(), 1u);
  EXPECT_TRUE(Log("SendMessage " + Id(window) + " 1359").empty());
  std::vector<std::string> order;
  for (const std::string& line : Log())
    for (const char* step : {"SetEvent", "ReadMsgQueue", "StopPowerNotifications",
                             "CloseMsgQueue"})
      if (line.rfind(step, 0) == 0) order.push_back(step);
  EXPECT_EQ(order, (std::vector<std::string>{"SetEvent", "ReadMsgQueue", "StopPowerNotifications",
                                             "CloseMsgQueue"}));
  EXPECT_TRUE(fake::OpenKernelHandles().empty());
  fake::RunPostedMessages();  // the late refresh finds no window and does nothing
}

TEST_F(StatusWindowTest, BarsAreDrawnInTheirLevelColours) {
  fake::SetMemoryStatus(100, 26);
  CopyTruncated(displaySettings.statusTemplate, kSettingsText, u"#IB #IP");
  ASSERT_TRUE(Create());
  fake::world().log.clear();
  fake::PaintWindow(status.window);
  const DisplaySettings& s = displaySettings;
  auto fill = [](const char* rect, pl::COLORREF c) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%06X", unsigned(c));
    return "FillRect " + std::string(rect) + " " + hex;
  };
  EXPECT_EQ(Log("FillRect"),
            (std::vector<std::string>{fill("0,0,86,8", s.battBgColor),
                                      fill("0,0,36,8", s.battGreenColor),   // 87 % of 42
                                      fill("36,0,42,8", s.battWhiteColor),  // above 75
                                      fill("43,0,54,8", s.battGreenColor),  // 26 % of 43
                                      fill("54,0,86,8", s.battYellowColor)}));
  EXPECT_TRUE(Log("DrawText").empty());
}

TEST_F(StatusWindowTest, TapsOpenTheMenusOfTheNearestCorner) {
  CopyTruncated(displaySettings.statusMenu, kSettingsText, u"status.pkm");
  CopyTruncated(displaySettings.statusHoldMenu, kSettingsText, u"hold.pkm");
  displaySettings.statusX = 300;
  ASSERT_TRUE(Create());
  fake::world().log.clear();

  pl::SendMessageW(status.window, pl::WM_LBUTTONDOWN, 0, Point(3, 2));
  EXPECT_EQ(popupAnchor.x, 99999);
  EXPECT_EQ(popupAnchor.y, 0);
  EXPECT_EQ(Log("SHRecognizeGesture"),
            (std::vector<std::string>{"SHRecognizeGesture size=20 " + Id(status.window) +
                                      " 3,2 flags=1"}));
  fake::SetGestureAnswer(pl::GN_CONTEXTMENU);
  pl::SendMessageW(status.window, pl::WM_LBUTTONDOWN, 0, Point(3, 2));
  displaySettings.statusHoldMenu[0] = 0;
  fake::SetGestureAnswer(pl::GN_CONTEXTMENU);  // no hold menu: the tap's menu instead
  pl::SendMessageW(status.window, pl::WM_LBUTTONDOWN, 0, Point(3, 2));
  displaySettings.statusMenu[0] = 0;
  pl::SendMessageW(status.window, pl::WM_LBUTTONDOWN, 0, Point(3, 2));
  EXPECT_EQ(Log("PostMessage"),
            (std::vector<std::string>{"PostMessage " + Id(main) + " 1324 1234 513",
                                      "PostMessage " + Id(main) + " 1324 4322 513",
                                      "PostMessage " + Id(main) + " 1324 1234 513"}));
}

}  // namespace

// The close button: created only on a top bar, at its right end; its skin and faces; the
// timer that follows the window in front (OK face, hiding); press, move and release; the
// tap-and-hold menu; the background taken from the bar.
#include <cstdio>
#include <string>
#include <vector>

#include "common/text.h"
#include "launcher/indicators/close_button.h"
#include "launcher/launcher_messages.h"
#include "platform/fake/capture.h"
#include "platform/fake/draw.h"
#include "platform/fake/files.h"
#include "platform/fake/gesture.h"
#include "platform/fake/modules.h"
#include "platform/fake/pixels.h"
#include "platform/gesture.h"
#include "platform/pixels.h"
#include "tests/unit/indicators/indicator_fixture.h"

namespace {

class CloseButtonTest : public IndicatorTest {
 protected:
  void SetUp() override {
    IndicatorTest::SetUp();
    bar = AddTopBar();
    imageModule = fake::ModuleOf(u"\\Program Files\\pelk\\glyphset.96.dll");
    fake::AddBitmapResource(imageModule, kCloseSkinResource);  // 16 x 16: faces 4 x 16
    displaySettings.closeButtonOn = 1;
  }
  // The button's window is closed while the button object and the world still exist, before the
  // base fixture takes its part down. The check covers tests that end without a window.
  void TearDown() override {
    if (button.window) pl::SendMessageW(button.window, pl::WM_CLOSE, 0, 0);
    IndicatorTest::TearDown();
  }

  void Create() { ASSERT_TRUE(button.Create(main)); }

  // An application window of another program, brought to the front.
  static pl::HWND Front(pl::DWORD exStyle = 0) {
    // The window begins at y = 26, just below the bar. Its extended style is set before it comes
    // to the front, so the button never sees it there without the style.
    pl::HWND w = fake::AddWindow(u"App", u"Notes", {0, 26, 480, 640}, 21);
    fake::FindFakeWindow(w)->exStyle = exStyle;
    pl::SetForegroundWindow(w);
    return w;
  }

  // Stands for one period of the button's timer. Time does not pass by itself here, so a change of
  // the front window shows in the button only after this call or a pen message. It fails the test
  // when the timer is not running.
  void Tick() { ASSERT_TRUE(fake::FireTimer(button.window, kCloseButtonTimer)); }

  // Six upper-case hex digits, as the log writes fill colours. A COLORREF has blue in the high
  // byte and red in the low one, so the text reads blue, green, red.
  static std::string Colour(pl::COLORREF c) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%06X", unsigned(c));
    return hex;
  }

  pl::HWND bar = nullptr;
  CloseButton button;
};

TEST_F(CloseButtonTest, SitsAtTheRightEndOfTheTopBarOnlyWhenThereIsOne) {
  Create();
  fake::FakeWindow* w = fake::FindFakeWindow(button.window);
  EXPECT_EQ(w->parent, bar);
  EXPECT_EQ(w->style, pl::WS_CHILD | pl::WS_VISIBLE | pl::WS_CLIPSIBLINGS);
  // Both bits have to be set; other extended style bits are left open.
  EXPECT_EQ(w->exStyle & 0x28, 0x28u);
  // The button is a square with the bar's height as its side: 480 - 26 = 454 for the left edge.
  EXPECT_EQ(Edges(button.window), (std::vector<int>{454, 0, 480, 26}));
  EXPECT_TRUE(button.visible);
  EXPECT_EQ(Log("SetTimer " + Id(button.window) + " 1011 250").size(), 1u);
  EXPECT_EQ(relayTargets.closeButton.load(), button.window);

  // The first button goes before the bar it is a child of, so that the second one finds a world
  // with no bar at all.
  pl::SendMessageW(button.window, pl::WM_CLOSE, 0, 0);
  pl::DestroyWindow(bar);
  CloseButton none;
  EXPECT_FALSE(none.Create(main));
  EXPECT_EQ(none.window, nullptr);
}

TEST_F(CloseButtonTest, ShowsTheCloseOrOkFaceOfTheSkinCentred) {
  Create();
  fake::world().log.clear();
  fake::PaintWindow(button.window);
  Front(pl::WS_EX_CAPTIONOKBTN);
  Tick();  // the OK style is seen: repainted at once
  // Set directly, without a pen message, and with no tick in between. The second picture in the
  // log therefore comes from the tick's own repaint and the third from the paint call below.
  button.pressed = true;
  fake::PaintWindow(button.window);
  // Centred in the 26 x 26 button: (26 - 4) / 2 = 11 and (26 - 16) / 2 = 5. The source x is the
  // face's index times its width of 4, so OK is face 2 at 8 and OK pressed is face 3 at 12.
  const std::string face = "TransparentImage 11,5,4,16 bmp:" + Id(imageModule) + ":1500 src=";
  EXPECT_EQ(Log("TransparentImage"),
            (std::vector<std::string>{face + "0,0,4,16 key=0x01FE01",    // close
                                      face + "8,0,4,16 key=0x01FE01",    // OK
                                      face + "12,0,4,16 key=0x01FE01"}));  // OK pressed
}

// Both sources are present here, since the fixture adds the library's bitmap, so the file in the
// log shows which one is preferred. The face is taller than the button, and its position stops at
// 0 instead of going negative.
TEST_F(CloseButtonTest, ASkinFileWinsOverTheImageLibrary) {
  WriteDeviceFile(u"\\Skins\\close.bmp", "BM");
  CopyTruncated(displaySettings.closeSkin, kSettingsText, u"\\Skins\\close.bmp");
  Create();
  fake::PaintWindow(button.window);
  // A file loads as a 100 x 100 picture: faces 25 wide, larger than the button's height.
  EXPECT_EQ(Log("TransparentImage"),
            (std::vector<std::string>{"TransparentImage 0,0,25,100 file:\\Skins\\close.bmp "
                                      "src=0,0,25,100 key=0x01FE01"}));
}

TEST_F(CloseButtonTest, HidesOnTheTodayScreenWithHideCloseOkAndOverOwnOkButtons) {
  displaySettings.showCloseOk = 0;
  Create();
  // The desktop window in front is what the button takes for the Today screen. In this case the
  // flag and the window are both hidden, and both come back when an application is in front.
  pl::SetForegroundWindow(pl::GetDesktopWindow());
  Tick();
  EXPECT_FALSE(button.visible);
  EXPECT_FALSE(pl::IsWindowVisible(button.window));
  Front();
  Tick();
  EXPECT_TRUE(button.visible);
  EXPECT_TRUE(pl::IsWindowVisible(button.window));

  displaySettings.showCloseOk = 1;
  // With this mode on, a window that has its own OK button hides ours. The visible flag stays
  // true, so the flag alone does not tell whether the button can be seen.
  displaySettings.okModeOs = 1;
  Front(pl::WS_EX_CAPTIONOKBTN);
  Tick();
  EXPECT_FALSE(pl::IsWindowVisible(button.window));
  EXPECT_TRUE(button.visible);  // hidden for the OK button, not marked so
  Front();
  Tick();
  EXPECT_TRUE(pl::IsWindowVisible(button.window));
}

TEST_F(CloseButtonTest, ReleaseActsOnlyWhenThePenIsLiftedOnTheButton) {
  Create();
  pl::HWND notes = Front();
  // Cleared after the window came to the front, so a SetForegroundWindow line found later is the
  // button's own.
  fake::world().log.clear();
  pl::SendMessageW(button.window, pl::WM_LBUTTONDOWN, 0, Point(10, 10));
  EXPECT_EQ(fake::CaptureWindow(), button.window);
  EXPECT_TRUE(button.pressed);
  EXPECT_TRUE(Log("SHRecognizeGesture").empty());  // no hold menu: no gesture to wait for
  // x = -3 is left of the button. Moving off lifts the pressed look but keeps the capture, which
  // is why the release outside still arrives and can end the press without acting.
  pl::SendMessageW(button.window, pl::WM_MOUSEMOVE, 0, Point(-3, 10));
  EXPECT_FALSE(button.pressed);
  pl::SendMessageW(button.window, pl::WM_LBUTTONUP, 0, Point(-3, 10));
  EXPECT_EQ(fake::CaptureWindow(), nullptr);
  EXPECT_TRUE(Log("keybd_event").empty());
  EXPECT_TRUE(Log("PostMessage").empty());

  pl::SendMessageW(button.window, pl::WM_LBUTTONDOWN, 0, Point(10, 10));
  // x = 40 lies beyond the 26 wide button, and (20,20) is inside again. Leaving does not cancel
  // the press: only the place of the release decides.
  pl::SendMessageW(button.window, pl::WM_MOUSEMOVE, 0, Point(40, 10));
  pl::SendMessageW(button.window, pl::WM_MOUSEMOVE, 0, Point(20, 20));
  pl::SendMessageW(button.window, pl::WM_LBUTTONUP, 0, Point(20, 20));
  EXPECT_EQ(Log("keybd_event").size(), 4u);  // CloseCurrentTask's Ctrl+Q
  EXPECT_EQ(Log("SetForegroundWindow " + Id(notes)).size(), 1u);
  EXPECT_FALSE(button.pressed);
  EXPECT_FALSE(button.tracking);
}

TEST_F(CloseButtonTest, AWindowWithAnOkButtonIsConfirmed) {
  Create();
  // No tick follows, so the choice between confirming and closing cannot rest on what the timer
  // last saw; the style is read while the press is handled.
  pl::HWND form = Front(pl::WS_EX_CAPTIONOKBTN);
  fake::world().log.clear();
  pl::SendMessageW(button.window, pl::WM_LBUTTONDOWN, 0, Point(5, 5));
  pl::SendMessageW(button.window, pl::WM_LBUTTONUP, 0, Point(5, 5));
  // 273 is WM_COMMAND and 1 is IDOK: the form gets the command its own OK button would send, and
  // no keys are simulated.
  EXPECT_EQ(Log("PostMessage"), (std::vector<std::string>{"PostMessage " + Id(form) + " 273 1 0"}));
  EXPECT_TRUE(Log("keybd_event").empty());
}

TEST_F(CloseButtonTest, TapAndHoldOpensTheHoldMenuAndClosesNothing) {
  CopyTruncated(displaySettings.closeHoldMenu, kSettingsText, u"close.pkm");
  Create();
  Front();
  fake::world().log.clear();
  // Has to be set before the press, because the gesture is asked for while WM_LBUTTONDOWN is
  // handled.
  fake::SetGestureAnswer(pl::GN_CONTEXTMENU);
  pl::SendMessageW(button.window, pl::WM_LBUTTONDOWN, 0, Point(5, 6));
  EXPECT_EQ(Log("SHRecognizeGesture"),
            (std::vector<std::string>{"SHRecognizeGesture size=20 " + Id(button.window) +
                                      " 5,6 flags=17"}));
  // The hold has already ended the press, so the pen's later release finds nothing pressed and
  // closes nothing. The one message posted goes to the main window, not to the window in front.
  EXPECT_FALSE(button.pressed);
  pl::SendMessageW(button.window, pl::WM_LBUTTONUP, 0, Point(5, 6));
  EXPECT_EQ(Log("PostMessage"),
            (std::vector<std::string>{"PostMessage " + Id(main) + " 1324 4323 513"}));
  EXPECT_TRUE(Log("keybd_event").empty());
}

TEST_F(CloseButtonTest, TransparentBackgroundTakesTheBarsColourUnlessWhite) {
  displaySettings.closeTransparent = 1;
  Create();
  const std::string bc = Colour(displaySettings.bcColor);
  struct Case {
    pl::COLORREF sampled;
    pl::RECT box;
    std::string filled;
  };
  // The cases run in this order on one button and share its state. The first four find no usable
  // colour and fall back to bcColor; the fifth takes 0x123456, and the last shows that a later
  // white sample does not replace it. Moving the fifth case up would change the results of those
  // after it.
  const Case cases[] = {
      {0xF8FCF8, {0, 0, 480, 26}, bc},       // white on a 16-bit screen
      {0xFFFFFF, {0, 0, 480, 26}, bc},
      {pl::CLR_INVALID, {0, 0, 480, 26}, bc},
      {0x123456, {0, 0, 0, 0}, bc},          // nothing of the bar visible
      {0x123456, {0, 0, 480, 26}, "0x123456"},
      {0xF8FCF8, {0, 0, 480, 26}, "0x123456"},  // the colour taken stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Colour(c.sampled));
    fake::SetPixelColour(c.sampled);
    // An empty box means no part of the bar can be sampled, so the fourth case falls back although
    // its pixel colour is a valid one.
    fake::SetClipBox(c.box);
    fake::world().log.clear();
    fake::PaintWindow(button.window);
    EXPECT_EQ(Log("FillRect"), (std::vector<std::string>{"FillRect 0,0,26,26 " + c.filled}));
  }
  // The bar's pixel just left of the button, which covers the bar's last 26 columns.
  EXPECT_EQ(Log("GetPixel").back().substr(Log("GetPixel").back().rfind(' ')), " 453,1");
}

}  // namespace

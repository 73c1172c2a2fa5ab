// Device and shell commands. Every failing platform call ends its command silently; the only
// messages are the two reset questions.
#include "launcher/commands/system_commands.h"

#include "common/files.h"
#include "common/message_box.h"
#include "common/os_version.h"
#include "common/programs.h"
#include "common/strings.h"
#include "common/text.h"
#include "launcher/menu/menu_text.h"
#include "launcher/resources/string_table.h"
#include "launcher/settings/display_settings.h"
#include "launcher/tasks/task_tests.h"
#include "platform/database.h"
#include "platform/device_power.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/keyboard.h"
#include "platform/libraries.h"
#include "platform/modules.h"
#include "platform/screen.h"
#include "platform/shell_bar.h"
#include "platform/shell_messages.h"
#include "platform/sync.h"
#include "platform/window.h"

namespace {

constexpr pl::UINT kAskStyle = 0x40034;  // Yes/No, exclamation, topmost
constexpr pl::DWORD kResetFallbackDelayMs = 500;
constexpr std::size_t kPhoneNumberChars = 64;  // the number and its terminator
constexpr int kClassText = 64;

// The reset request; when the device is still running after half a second, the shell's own
// reboot (Windows Mobile 5 and later).
void ResetDevice() {
  pl::KernelIoControl(pl::IOCTL_HAL_REBOOT, nullptr, 0, nullptr, 0, nullptr);
  pl::Sleep(kResetFallbackDelayMs);
  if (GetOsMajorVersion() < 5) return;
  pl::HMODULE shell = pl::LoadLibraryW(u"aygshell.dll");
  if (!shell) return;
  if (auto exitWindows = reinterpret_cast<pl::ExitWindowsExProc>(
          pl::GetProcAddressW(shell, u"ExitWindowsEx")))
    exitWindows(pl::EWX_REBOOT, 0);
  pl::FreeLibrary(shell);
}

int Ask(pl::UINT textId, pl::UINT captionId) {
  const std::u16string text = LoadText(textId);
  const std::u16string caption = LoadText(captionId);
  return ShowMessage(nullptr, caption.c_str(), kAskStyle, u"%s", text.c_str());
}

// One call with a freshly zeroed record; current receives the orientation it comes back with.
pl::LONG ChangeOrientation(pl::DWORD fields, pl::DWORD code, pl::DWORD flags,
                           pl::DWORD* current = nullptr) {
  pl::DEVMODEW mode{};
  mode.dmSize = pl::kDeviceDevModeSize;
  mode.dmFields = fields;
  mode.dmDisplayOrientation = code;
  pl::LONG result = pl::ChangeDisplaySettingsExW(nullptr, &mode, nullptr, flags, nullptr);
  if (current) *current = mode.dmDisplayOrientation;
  return result;
}

// The orientations in the order "#ROTATE" steps through them.
constexpr struct {
  int degrees;
  pl::DWORD code;
} kOrientations[] = {
    {0, pl::DMDO_0}, {90, pl::DMDO_90}, {180, pl::DMDO_180}, {270, pl::DMDO_270}};
constexpr int kOrientationCount = sizeof kOrientations / sizeof kOrientations[0];

// The step after code; a code outside the cycle goes back to 0 degrees.
pl::DWORD NextOrientation(pl::DWORD code) {
  for (int i = 0; i < kOrientationCount; ++i)
    if (kOrientations[i].code == code) return kOrientations[(i + 1) % kOrientationCount].code;
  return pl::DMDO_0;
}

bool ReadInputPanel(pl::SIPINFO* info) {
  *info = pl::SIPINFO{};
  info->cbSize = sizeof(pl::SIPINFO);
  return pl::SHSipInfo(pl::SPI_GETSIPINFO, 0, info, 0) != 0;
}

void SetInputPanel(bool on) {
  pl::SIPINFO info;
  if (!ReadInputPanel(&info)) return;
  info.fdwFlags = on ? info.fdwFlags | pl::SIPF_ON : 0;  // hiding clears every flag
  pl::SHSipInfo(pl::SPI_SETSIPINFO, 0, &info, 0);
}

// The settings file's full path: the name itself when it is a file, else the program folder's.
std::u16string SettingsFilePath() {
  if (GetPathKind(settingsFileName) == PATH_FILE) return settingsFileName;
  char16_t dir[kSettingsText];
  GetModuleDir(dir, kSettingsText);
  return std::u16string(dir) + u"\\" + settingsFileName;
}

}  // namespace

int PowerOff(MenuItem&) {
  pl::keybd_event(pl::VK_OFF, 0, 0, 0);
  pl::keybd_event(pl::VK_OFF, 0, pl::KEYEVENTF_KEYUP, 0);
  return 0;
}

int SoftReset(MenuItem&) {
  ResetDevice();
  return 0;
}

int AskSoftReset(MenuItem&) {
  if (Ask(kStrAreYouSure, kStrSoftReset) == pl::IDYES) ResetDevice();
  return 0;
}

// The question asks whether to stop, so only No goes on.
int HardReset(MenuItem&) {
  if (Ask(kStrHardResetAsk, kStrProgramName) != pl::IDNO) return 0;
  pl::SetCleanRebootFlag();
  pl::KernelIoControl(pl::IOCTL_HAL_REBOOT, nullptr, 0, nullptr, 0, nullptr);
  return 0;
}

int ScreenOff(MenuItem&) {
  pl::HDC screen = pl::GetDC(nullptr);
  if (!screen) return 0;
  const pl::DWORD escape = pl::SETPOWERMANAGEMENT;
  if (pl::ExtEscape(screen, pl::QUERYESCSUPPORT, sizeof escape, &escape, 0, nullptr) > 0) {
    const pl::VIDEO_POWER_MANAGEMENT off{sizeof(pl::VIDEO_POWER_MANAGEMENT), 1, pl::VideoPowerOff};
    pl::ExtEscape(screen, pl::SETPOWERMANAGEMENT, sizeof off, &off, 0, nullptr);
  }
  pl::ReleaseDC(nullptr, screen);
  return 0;
}

void SetScreenOrientation(int degrees) {
  pl::DWORD code = pl::DMDO_0;
  for (const auto& o : kOrientations)
    if (o.degrees == degrees) code = o.code;
  ChangeOrientation(pl::DM_DISPLAYORIENTATION, code, 0);
}

int RotateScreen(MenuItem&) {
  if (ChangeOrientation(pl::DM_DISPLAYQUERYORIENTATION, 0, pl::CDS_TEST) != 0) return 0;
  pl::DWORD current = 0;
  if (ChangeOrientation(pl::DM_DISPLAYORIENTATION, 0, pl::CDS_TEST, &current) != 0) return 0;
  ChangeOrientation(pl::DM_DISPLAYORIENTATION, pl::DMDO_0, pl::CDS_RESET);
  ChangeOrientation(pl::DM_DISPLAYORIENTATION, NextOrientation(current), pl::CDS_RESET);
  return 0;
}

int ShowInputPanel(MenuItem&) {
  SetInputPanel(true);
  return 0;
}

int HideInputPanel(MenuItem&) {
  SetInputPanel(false);
  return 0;
}

int ToggleInputPanel(MenuItem&) {
  pl::SIPINFO info;
  if (ReadInputPanel(&info)) SetInputPanel(!(info.fdwFlags & pl::SIPF_ON));
  return 0;
}

int RefreshToday(MenuItem&) {
  pl::SendMessageW(pl::GetDesktopWindow(), pl::WM_SETTINGCHANGE, pl::kTodayItemsChanged, 0);
  return 0;
}

int StartSettingsEditor(MenuItem&) {
  char16_t editor[kSettingsText];
  GetModuleDir(editor, kSettingsText);
  AppendTruncated(editor, kSettingsText, u"\\pelkmcfg.exe");
  RunProgram(editor, SettingsFilePath().c_str());
  return 0;
}

// Without an application window the general help is wanted too.
int ShowHelp(MenuItem&) {
  const pl::HWND application = FindTopAppWindow();
  if (!application || application == pl::GetDesktopWindow())
    RunProgram(u"Windows\\peghelp.exe", u"");
  else
    pl::PostMessageW(application, pl::WM_HELP, 0, 0);
  return 0;
}

int StartFind(MenuItem&) {
  RunProgram(u"Windows\\shfind.exe", u"");
  return 0;
}

// The number goes to the telephone library as written; no character in it is interpreted.
int MakeCall(MenuItem& item) {
  const std::u16string number = Bracketed(u"PHONE", item.commandText);
  if (number.size() >= kPhoneNumberChars) return 0;
  pl::HMODULE phone = pl::LoadLibraryW(u"phone.dll");
  if (!phone) return 0;
  if (auto call = reinterpret_cast<pl::PhoneMakeCallProc>(
          pl::GetProcAddressW(phone, u"PhoneMakeCall"))) {
    char16_t destination[kPhoneNumberChars];
    CopyTruncated(destination, kPhoneNumberChars, number.c_str());
    pl::PHONEMAKECALLINFO info{};
    info.cbSize = 24;
    info.dwFlags = FindNoCase(item.commandText.c_str(), u"#ASK(1)") ? pl::PMCF_PROMPTBEFORECALLING
                                                                    : pl::PMCF_DEFAULT;
    info.pszDestAddress = destination;
    call(&info);
  }
  pl::FreeLibrary(phone);
  return 0;
}

// Deletes the first record until none is left; a record that cannot be deleted ends the
// loop, which would otherwise find it again forever.
int ClearCallLog(MenuItem&) {
  pl::CEGUID objectStore{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  pl::CEOID oid = 0;
  pl::HANDLE log = pl::CeOpenDatabaseEx(&objectStore, &oid, u"clog.db", 0, 0, nullptr);
  if (log == pl::INVALID_HANDLE_VALUE || !log) return 0;
  for (pl::CEOID record; (record = pl::CeSeekDatabase(log, pl::CEDB_SEEK_BEGINNING, 0, nullptr));)
    if (!pl::CeDeleteRecord(log, record)) break;
  pl::CloseHandle(log);
  return 0;
}

int FullScreen(MenuItem&) {
  const pl::HWND application = FindTopAppWindow();
  if (!application) return 0;
  pl::DWORD process = 0;
  pl::GetWindowThreadProcessId(application, &process);
  pl::LONG menuBarHeight = 0;
  for (pl::HWND w = FirstTopLevelWindow(); w; w = NextTopLevelWindow(w)) {
    char16_t className[kClassText];
    pl::GetClassNameW(w, className, kClassText);
    pl::DWORD owner = 0;
    pl::GetWindowThreadProcessId(w, &owner);
    if (CompareNoCase(className, u"menu_worker") != 0 || owner != process) continue;
    pl::RECT bar{};
    if (pl::GetWindowRect(w, &bar)) menuBarHeight = bar.bottom - bar.top;
    break;
  }
  pl::SHFullScreen(application, pl::SHFS_HIDETASKBAR | pl::SHFS_HIDESTARTICON);
  pl::SetWindowPos(application, pl::HWND_TOPMOST, 0, 0, pl::GetSystemMetrics(pl::SM_CXSCREEN),
                   pl::GetSystemMetrics(pl::SM_CYSCREEN) - menuBarHeight,
                   pl::SWP_SHOWWINDOW | pl::SWP_NOZORDER);
  return 0;
}

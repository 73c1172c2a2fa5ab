// Key sequences and the keystroke commands.
#include "launcher/commands/key_commands.h"

#include "common/findings.h"
#include "launcher/menu/menu_text.h"
#include "launcher/tasks/task_tests.h"
#include "platform/clipboard.h"
#include "platform/keyboard.h"
#include "platform/memory.h"

namespace {

constexpr std::size_t kSequenceChars = 259;
constexpr std::size_t kClipboardSpare = 8;  // the terminator and 7 more characters
constexpr std::uintptr_t kInjected = 1;     // extra information of our own key events

// Escapes of one character after "#" (case matters: "#s" is not "#S").
constexpr struct {
  char16_t escape;
  KeyActionKind kind;
  char16_t code;
} kEscapes[] = {
    {u'#', KeyActionKind::Type, u'#'},      {u'!', KeyActionKind::Press, 0x28},
    {u'^', KeyActionKind::Press, 0x26},     {u'<', KeyActionKind::Press, 0x25},
    {u'>', KeyActionKind::Press, 0x27},     {u'B', KeyActionKind::Press, 0x08},
    {u'D', KeyActionKind::Press, 0x2E},     {u'E', KeyActionKind::Press, 0x1B},
    {u'H', KeyActionKind::Press, 0x24},     {u'N', KeyActionKind::Press, 0x23},
    {u'R', KeyActionKind::Press, 0x0D},     {u'T', KeyActionKind::Press, 0x09},
    {u'S', KeyActionKind::ShiftDown, 0x10}, {u's', KeyActionKind::ShiftUp, 0x10},
};

// "#K" and "#P" with their digit: the Windows key with F1 to F4.
constexpr struct {
  char16_t escape, digit, key;
} kFunctionKeys[] = {{u'K', u'1', 0x70}, {u'K', u'2', 0x71}, {u'P', u'1', 0x72}, {u'P', u'0', 0x73}};

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return 0;
}

void ReportUnknownEscape(const std::u16string& escape, const char16_t* reading) {
  if (FindingsWanted()) Report(escape + u": unknown key escape: " + reading);
}

// The escape at s[i] == '#' into out; returns the characters it consumed.
std::size_t WalkEscape(const std::u16string& s, std::size_t i, std::vector<KeyAction>& out) {
  const std::size_t n = s.size();
  if (i + 1 >= n) return 1;  // a "#" at the very end stands for nothing
  const char16_t e = s[i + 1];
  for (const auto& row : kEscapes) {
    if (row.escape == e) {
      out.push_back({row.kind, row.code, {}});
      return 2;
    }
  }
  const bool hasArgument = i + 2 < n;
  switch (e) {
    case u'C':
      if (hasArgument) out.push_back({KeyActionKind::Ctrl, char16_t(s[i + 2] & 0xFF), {}});
      return hasArgument ? 3 : 2;
    case u'A':
      if (hasArgument)
        out.push_back({KeyActionKind::Win, char16_t((0xC0 + HexDigit(s[i + 2])) & 0xFF), {}});
      return hasArgument ? 3 : 2;
    case u'K':
    case u'P':
      for (const auto& row : kFunctionKeys) {
        if (hasArgument && row.escape == e && row.digit == s[i + 2]) {
          out.push_back({KeyActionKind::Win, row.key, {}});
          return 3;
        }
      }
      ReportUnknownEscape(s.substr(i, 3), u"it stands for nothing");
      return 2;
    case u'[': {
      const std::size_t close = s.find(u']', i + 2);
      const std::size_t end = close == std::u16string::npos ? n : close;
      out.push_back({KeyActionKind::Clipboard, 0, s.substr(i + 2, end - (i + 2))});
      return end - i + (close == std::u16string::npos ? 0 : 1);
    }
    default:  // not an escape: the "#" is typed and the next character read as usual
      ReportUnknownEscape(s.substr(i, 2), u"the \"#\" is typed as it is");
      out.push_back({KeyActionKind::Type, u'#', {}});
      return 1;
  }
}

void Key(pl::BYTE key, bool up, std::uintptr_t extra) {
  pl::keybd_event(key, 0, up ? pl::KEYEVENTF_KEYUP : 0, extra);
}

void Press(pl::BYTE key) {
  Key(key, false, kInjected);
  Key(key, true, kInjected);
}

void Ctrl(pl::BYTE key) {
  Key(pl::VK_CONTROL, false, kInjected);
  Key(key, false, kInjected);
  Key(key, true, kInjected);
  Key(pl::VK_CONTROL, true, kInjected);
}

// The Windows key is let go before the other key, as the shell expects for its buttons.
void Win(pl::BYTE key) {
  Key(pl::VK_LWIN, false, 0);
  Key(key, false, 0);
  Key(pl::VK_LWIN, true, 0);
  Key(key, true, 0);
}

// A character between a key-down and a key-up that carry none.
void Type(char16_t c) {
  const pl::UINT noCharacter[1] = {pl::KeyShiftNoCharacterFlag};
  const pl::UINT none[1] = {0};
  const pl::UINT character[1] = {c};
  pl::PostKeybdMessage(pl::FOCUS_WINDOW, 0, pl::KeyShiftNoCharacterFlag, 1, noCharacter, none);
  pl::PostKeybdMessage(pl::FOCUS_WINDOW, c, 0, 1, none, character);
  pl::PostKeybdMessage(pl::FOCUS_WINDOW, 0, pl::KeyShiftNoCharacterFlag, 1, noCharacter, none);
}

// The block belongs to the clipboard once it took it; otherwise it is freed here.
void PutOnClipboard(const std::u16string& text) {
  auto* block = static_cast<char16_t*>(
      pl::LocalAlloc(pl::LMEM_ZEROINIT, (text.size() + kClipboardSpare) * sizeof(char16_t)));
  if (!block) return;
  text.copy(block, text.size());
  if (!pl::OpenClipboard(nullptr)) {
    pl::LocalFree(block);
    return;
  }
  pl::EmptyClipboard();
  if (!pl::SetClipboardData(pl::CF_UNICODETEXT, block)) pl::LocalFree(block);
  pl::CloseClipboard();
}

int ActivateAndCtrl(pl::BYTE key) {
  ActivateTopAppWindow();
  Ctrl(key);
  return 0;
}

}  // namespace

std::vector<KeyAction> WalkKeySequence(const std::u16string& sequence) {
  std::vector<KeyAction> actions;
  for (std::size_t i = 0; i < sequence.size();) {
    if (sequence[i] == u'#') {
      i += WalkEscape(sequence, i, actions);
    } else {
      actions.push_back({KeyActionKind::Type, sequence[i], {}});
      ++i;
    }
  }
  return actions;
}

void PerformKeyActions(const std::vector<KeyAction>& actions) {
  for (const KeyAction& a : actions) {
    const pl::BYTE key = pl::BYTE(a.code);
    switch (a.kind) {
      case KeyActionKind::Type: Type(a.code); break;
      case KeyActionKind::Press: Press(key); break;
      case KeyActionKind::Ctrl: Ctrl(key); break;
      case KeyActionKind::Win: Win(key); break;
      case KeyActionKind::ShiftDown: Key(pl::VK_SHIFT, false, kInjected); break;
      case KeyActionKind::ShiftUp: Key(pl::VK_SHIFT, true, kInjected); break;
      case KeyActionKind::Clipboard: PutOnClipboard(a.text); break;
    }
  }
}

int TypeKeys(MenuItem& item) {
  const std::u16string sequence = Bracketed(u"#TEXT", item.commandText).substr(0, kSequenceChars);
  ActivateTopAppWindow();
  PerformKeyActions(WalkKeySequence(sequence));
  return 0;
}

int CutToClipboard(MenuItem&) { return ActivateAndCtrl(0x58); }
int CopyToClipboard(MenuItem&) { return ActivateAndCtrl(0x43); }
int PasteFromClipboard(MenuItem&) { return ActivateAndCtrl(0x56); }

int OpenStartMenu(MenuItem&) {
  Press(pl::VK_LWIN);
  return 0;
}

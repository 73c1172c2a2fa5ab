// Keystroke commands: "#KEYWORD" types a written key sequence into the topmost application,
// "#CUT", "#COPY" and "#PASTE" send it the clipboard shortcuts, "#STARTMENU" presses the
// Windows key. A sequence is first walked into key actions, which are then performed.
#pragma once
#include <string>
#include <vector>

#include "launcher/menu/menu_item.h"

enum class KeyActionKind : std::uint8_t {
  Type,       // types the character `code`
  Press,      // presses and releases the virtual key `code`
  Ctrl,       // Ctrl + the virtual key `code`
  Win,        // Windows key + the virtual key `code`
  ShiftDown,  // holds Shift
  ShiftUp,    // releases Shift
  Clipboard,  // puts `text` on the clipboard
};

struct KeyAction {
  KeyActionKind kind;
  char16_t code = 0;
  std::u16string text;
  bool operator==(const KeyAction& o) const {
    return kind == o.kind && code == o.code && text == o.text;
  }
};

// The actions a key sequence stands for: ordinary characters are typed, "#" starts an escape
// ("##", "#R", "#C<key>", "#A<hex digit>", "#K1", "#[text]", ...). Anything is accepted.
std::vector<KeyAction> WalkKeySequence(const std::u16string& sequence);

// Injects the actions in order; the platform queues them and nothing waits for them.
void PerformKeyActions(const std::vector<KeyAction>& actions);

int TypeKeys(MenuItem& item);  // "#TEXT(sequence)", at most 259 characters of it
int CutToClipboard(MenuItem& item);
int CopyToClipboard(MenuItem& item);
int PasteFromClipboard(MenuItem& item);
int OpenStartMenu(MenuItem& item);

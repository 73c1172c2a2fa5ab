// Test set-up and inspection of the fake clipboard: one text, and opening that can be made to
// fail. A block handed over with SetClipboardData is freed at once (its text is kept), so the
// fake heap's live count shows whether the caller leaked or double-freed it.
//
// Effect log lines:
//   OpenClipboard <owner>           (" failed" appended when it fails)
//   EmptyClipboard
//   SetClipboardData <format> "<text>"
//   CloseClipboard
#pragma once
#include <string>

namespace fake {

// While set, OpenClipboard fails.
void FailOpenClipboard(bool fail);
// The text last set with CF_UNICODETEXT, empty when none.
std::u16string ClipboardText();

}  // namespace fake

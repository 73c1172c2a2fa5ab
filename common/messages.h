// Message boxes, the append-mode text log, and the small system helpers of both programs.
// Formats are those of FormatText (common/format.h).
#pragma once
#include "common/banned.h"
#include "platform/types.h"

// Formats (1023 characters at most) and shows MessageBoxW with no owner, caption "" and style
// MB_SETFOREGROUND.
void ReportError(const char16_t* format, ...);

// Formats (1023 characters at most) and shows MessageBoxW; caption none becomes "", style 0
// becomes MB_SETFOREGROUND. Returns the box's result.
int ShowMessage(pl::HWND owner, const char16_t* caption, pl::UINT style, const char16_t* format,
                ...);

// Appends the formatted text to the file (created if missing), opened and closed again on every
// call so that entries survive a crash. The file is written in text mode as UTF-8: each "\n"
// becomes "\r\n". Returns the number of characters formatted, 0 if the file cannot be opened.
int AppendLog(const char16_t* path, const char16_t* format, ...);

// GetVersionExW major version; 0 if the call fails.
int GetOsMajorVersion();

// CreateProcessW with no attributes, no inherited handles, flags 0, default environment and
// folder; both handles closed at once. Returns 0, or GetLastError() when it cannot start.
pl::DWORD RunProgram(const char16_t* application, const char16_t* commandLine);

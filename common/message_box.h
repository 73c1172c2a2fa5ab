// Message boxes of both programs; formats are those of FormatText (common/format.h).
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

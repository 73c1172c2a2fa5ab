// Turns the unbounded C string calls into compile errors in every unit that includes a common
// header: text is copied with CopyTruncated / AppendTruncated and formatted with FormatText.
// The runtime headers are included first so that their own declarations stay intact; a call of
// a banned name then expands to an undeclared identifier that names the ban.
#pragma once
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#define strcpy(...) banned_strcpy_use_CopyTruncated
#define strcat(...) banned_strcat_use_AppendTruncated
#define sprintf(...) banned_sprintf_use_FormatText
#define vsprintf(...) banned_vsprintf_use_FormatText
#define wcscpy(...) banned_wcscpy_use_CopyTruncated
#define wcscat(...) banned_wcscat_use_AppendTruncated
#define swprintf(...) banned_swprintf_use_FormatText
#define _swprintf(...) banned_swprintf_use_FormatText
#define gets(...) banned_gets
#define _getws(...) banned_getws

// Turns the unbounded or unsafe C string calls into compile errors in every unit of the
// portable libraries (the build includes this file first in each of them): text is copied with
// CopyTruncated / AppendTruncated, formatted with FormatText and read with the parsers of
// common/.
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
#define strncpy(...) banned_strncpy_use_CopyTruncated
#define wcsncpy(...) banned_wcsncpy_use_CopyTruncated
#define sscanf(...) banned_sscanf
#define swscanf(...) banned_swscanf
#define strtok(...) banned_strtok
#define wcstok(...) banned_wcstok

// The watcher's version, 1.PELKSW_VERSION_MINOR: "#version" exits with the minor number and the
// program's version resource carries the same. Plain macros, so the resource compiler reads them.
#pragma once
#define PELKSW_VERSION_MINOR 9
#define PELKSW_VERSION_TEXT "1.9"

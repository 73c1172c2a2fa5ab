// Stand-in for the shell's general help: records its command line (rig/record_start.h).
#include "rig/record_start.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return rig::RecordStart(); }

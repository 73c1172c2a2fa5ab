// Test inspection of the fake power and reset controls: they are only logged.
//
// Effect log lines:
//   KernelIoControl 0x<code>
//   SetCleanRebootFlag
#pragma once

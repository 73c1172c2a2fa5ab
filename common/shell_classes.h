// Window classes of the device shell that both programs look for.
#pragma once

inline constexpr char16_t kTopBarClass[] = u"HHTaskBar";  // the shell's top bar (taskbar)

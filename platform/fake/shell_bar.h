// Test set-up and inspection of the fake input panel and full screen: the panel's flags (default
// 0) are kept; every call is logged.
//
// Effect log lines:
//   SHSipInfo <action> size=<cbSize> flags=0x<hex>   (for SPI_GETSIPINFO the flags read)
//   SHFullScreen <window> 0x<state>
#pragma once
#include "platform/types.h"

namespace fake {

void SetSipFlags(pl::DWORD flags);
pl::DWORD SipFlags();

}  // namespace fake

// Test set-up of the fake screen (default 480 x 640 pixels at 96 dpi).
#pragma once

namespace fake {

void SetScreen(int width, int height, int dpiX, int dpiY);

}  // namespace fake

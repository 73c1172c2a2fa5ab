// Test inspection of the fake sound: nothing is heard.
//
// Effect log lines:
//   PlaySound "<file>" 0x<flags>
#pragma once

// Test set-up and inspection of fake DIB sections and palettes. A section is a bitmap of the
// fake GDI (platform/fake/gdi.h) with real, zeroed pixel memory of row size x height bytes,
// freed when the section is deleted (DeleteObject), as on the device.
//
// Effect log lines:
//   CreateDIBSection <dc> <width>x<height>x<bits> compression=<n> -> <bitmap>   (" failed")
//   CreatePalette version=0x<hex> entries=<n> -> <palette>                       (" failed")
#pragma once
#include <cstddef>
#include <string>

#include "platform/types.h"

namespace fake {

// The call named ("CreateDIBSection", "CreatePalette") succeeds `after` more times and then
// fails `count` times.
void FailDibCall(const std::string& call, int after = 0, int count = 1);

// Frees the pixels of a section that is being deleted (the fake GDI's DeleteObject calls it).
void FreeDibPixels(pl::HGDIOBJ object);
// The pixel memory of the sections alive now, in bytes.
std::size_t DibPixelBytes();

}  // namespace fake

// Kernel handles of the fake world. Events, threads, processes (and their first threads), open
// files and process snapshots share one table, so one pl::CloseHandle closes any of them, as on
// the device, and a handle closed twice or never given out is refused.
#pragma once
#include <functional>
#include <vector>

#include "platform/types.h"

namespace fake {

// Who gave the handle out; each kind is numbered from a base of its own (sync 0x1000, files
// 0x50000, processes 0x60000, snapshots 0x70000), so log lines keep stable numbers.
enum class HandleKind { Sync, File, Process, Snapshot };

// A new open handle; release(handle) frees the object behind it when the handle is closed.
pl::HANDLE NewKernelHandle(HandleKind kind, std::function<void(pl::HANDLE)> release);

// Closes an open handle and releases its object; false when the handle is not open.
bool CloseKernelHandle(pl::HANDLE handle);

// Whether handle is open, and as what kind.
bool IsKernelHandle(pl::HANDLE handle, HandleKind kind);

// The handles open now, in increasing order (tests check that none is left behind).
std::vector<pl::HANDLE> OpenKernelHandles();

// Closes handle through the table and logs "<call> <h>", or "<call> <h> -> 0" (last error
// ERROR_INVALID_HANDLE) when the handle is not open; what every closing call of the fakes uses.
pl::BOOL CloseLogged(const char* call, pl::HANDLE handle);

}  // namespace fake

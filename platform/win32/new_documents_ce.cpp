// COM start-up on the device, which has one kind of apartment.
#include "platform/new_documents.h"

#include "platform/win32/ce_api.h"

#include <objbase.h>

namespace pl {

HRESULT CoInitializeEx(void*, DWORD flags) { return ::CoInitializeEx(nullptr, flags); }

}  // namespace pl

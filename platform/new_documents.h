// COM for the shell's New-document handlers: start-up of COM on the calling thread and the
// handler call that makes a new document.
#pragma once
#include "platform/types.h"

namespace pl {

using HRESULT = LONG;
constexpr HRESULT S_OK = 0;

// reserved is always null here.
HRESULT CoInitializeEx(void* reserved, DWORD flags);
void CoUninitialize();

// The handler whose class id is written in classId ("{...}"): CLSIDFromString, its class object
// (CoGetClassObject, in-process server, IClassFactory), an instance of the New-document
// interface {42650BC0-41C1-11D2-88E3-0000F87A49DB}, whose first own method is called with no
// window; everything released. S_OK when the method ran; an invalid class id or a handler that
// cannot be made is a failure code and nothing happens.
HRESULT RunNewDocumentHandler(const char16_t* classId);

}  // namespace pl

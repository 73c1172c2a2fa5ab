// The shell's New-document handlers, and the end of COM on the calling thread.
#include "platform/new_documents.h"

#include <objbase.h>

#include "platform/win32/win32.h"

// The New-document interface: its first own method makes the handler create and open a new
// document; the argument is the owner window. Implemented only by the handlers, so it must not
// have internal linkage: the compiler would take its calls for calls that cannot happen.
struct INewDocumentHandler : ::IUnknown {
  virtual ::HRESULT STDMETHODCALLTYPE CreateDocument(::HWND owner) = 0;
};

namespace pl {
namespace {

const ::IID kNewDocumentHandler = {
    0x42650BC0, 0x41C1, 0x11D2, {0x88, 0xE3, 0x00, 0x00, 0xF8, 0x7A, 0x49, 0xDB}};

}  // namespace

void CoUninitialize() { ::CoUninitialize(); }

HRESULT RunNewDocumentHandler(const char16_t* classId) {
  ::CLSID clsid;
  ::HRESULT hr = ::CLSIDFromString(const_cast<LPOLESTR>(w32::W(classId)), &clsid);
  if (FAILED(hr)) return hr;
  ::IClassFactory* factory = nullptr;
  hr = ::CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                          reinterpret_cast<void**>(&factory));
  if (FAILED(hr)) return hr;
  INewDocumentHandler* handler = nullptr;
  hr = factory->CreateInstance(nullptr, kNewDocumentHandler, reinterpret_cast<void**>(&handler));
  factory->Release();
  if (FAILED(hr) || !handler) return FAILED(hr) ? hr : E_NOINTERFACE;
  hr = handler->CreateDocument(nullptr);
  handler->Release();
  return hr;
}

}  // namespace pl

// Stand-in New-menu handler "newdoc.dll": an in-process COM server whose handler, asked for a
// new document, tells the stand-in shell "newdoc Rig note". Registering it (regsvr32) makes
// its class known to COM and lists it in the New menu as "Rig note".
#include <windows.h>

#include "rig/device_log_request.h"

namespace {

const CLSID kHandlerClass = {
    0x5E1D0C2A, 0x7B3E, 0x4C1F, {0x9A, 0x6D, 0x2F, 0x8B, 0x4E, 0x0A, 0x1C, 0x33}};
constexpr wchar_t kHandlerClassText[] = L"{5E1D0C2A-7B3E-4C1F-9A6D-2F8B4E0A1C33}";
const IID kNewDocumentHandler = {
    0x42650BC0, 0x41C1, 0x11D2, {0x88, 0xE3, 0x00, 0x00, 0xF8, 0x7A, 0x49, 0xDB}};

HMODULE module = nullptr;
LONG objects = 0;

// The New-document interface: after the three common methods, the one that makes a document.
struct NewDocumentHandler final : IUnknown {
  LONG references = 1;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid != IID_IUnknown && iid != kNewDocumentHandler) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references);
    if (left == 0) {
      delete this;
      InterlockedDecrement(&objects);
    }
    return ULONG(left);
  }
  virtual HRESULT STDMETHODCALLTYPE CreateDocument(HWND) {
    return rig::LogDeviceRequest(L"newdoc Rig note") ? S_OK : E_FAIL;
  }
};

struct Factory : IClassFactory {
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid != IID_IUnknown && iid != IID_IClassFactory) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = this;
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    NewDocumentHandler* handler = new NewDocumentHandler;
    InterlockedIncrement(&objects);
    const HRESULT hr = handler->QueryInterface(iid, out);
    handler->Release();
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};
Factory factory;

bool SetString(HKEY root, const wchar_t* subKey, const wchar_t* name, const wchar_t* value) {
  HKEY key;
  if (RegCreateKeyExW(root, subKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  const LONG result = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                     DWORD((lstrlenW(value) + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) module = instance;
  return TRUE;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid,
                                                                          REFIID iid, void** out) {
  if (clsid != kHandlerClass) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(iid, out);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  return objects == 0 ? S_OK : S_FALSE;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer() {
  wchar_t path[MAX_PATH];
  if (!GetModuleFileNameW(module, path, MAX_PATH)) return E_FAIL;
  wchar_t classKey[128] = L"Software\\Classes\\CLSID\\";
  lstrcatW(classKey, kHandlerClassText);
  wchar_t serverKey[160];
  lstrcpyW(serverKey, classKey);
  lstrcatW(serverKey, L"\\InprocServer32");
  wchar_t menuKey[128] = L"Software\\Microsoft\\Shell\\Extensions\\NewMenu\\";
  lstrcatW(menuKey, kHandlerClassText);
  // Usable from any apartment: the launcher calls it from a thread of the multithreaded one,
  // and the New-document interface has no proxy to be marshalled through.
  return SetString(HKEY_LOCAL_MACHINE, serverKey, nullptr, path) &&
                 SetString(HKEY_LOCAL_MACHINE, serverKey, L"ThreadingModel", L"Both") &&
                 SetString(HKEY_LOCAL_MACHINE, menuKey, nullptr, L"Rig note")
             ? S_OK
             : E_FAIL;
}

// Fake COM start-up and New-document handlers: a handler runs when its class id was added.
#include "platform/fake/new_documents.h"

#include <set>

#include "platform/fake/world.h"
#include "platform/new_documents.h"

namespace {

constexpr pl::HRESULT kClassNotRegistered = pl::HRESULT(0x80040154u);
constexpr pl::HRESULT kFailed = pl::HRESULT(0x80004005u);

struct ComState {
  std::set<std::u16string> handlers;  // lower-case class ids
  bool failStart = false;
};

ComState& S() { return fake::State<ComState>(); }

}  // namespace

namespace fake {

void AddNewDocumentHandler(const std::u16string& classId) {
  S().handlers.insert(AsciiLower(classId));
}

void FailComStart(bool fail) { S().failStart = fail; }

}  // namespace fake

namespace pl {

HRESULT CoInitializeEx(void*, DWORD) {
  const HRESULT hr = S().failStart ? kFailed : S_OK;
  fake::Log("CoInitializeEx -> " + std::to_string(hr));
  return hr;
}

void CoUninitialize() { fake::Log("CoUninitialize"); }

HRESULT RunNewDocumentHandler(const char16_t* classId) {
  const std::u16string id = classId ? classId : u"";
  const HRESULT hr = S().handlers.count(fake::AsciiLower(id)) ? S_OK : kClassNotRegistered;
  fake::Log("NewDocument " + fake::Utf8(id) + " -> " + std::to_string(hr));
  return hr;
}

}  // namespace pl

// The New-menu handlers live in the machine key below, one sub-key per handler named by its
// class id, whose default value is the handler's display name.
#include "launcher/menu/new_menu.h"

#include "common/registry.h"
#include "common/strings.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menu/menu_text.h"
#include "platform/new_documents.h"
#include "platform/registry.h"

namespace {

// Written with its leading backslash; a registry that refuses that (the desktop's) is asked
// without it.
const char16_t kNewMenuKey[] = u"\\Software\\Microsoft\\Shell\\Extensions\\NewMenu";

pl::HKEY OpenNewMenuKey(const char16_t** keyPath) {
  pl::HKEY key = nullptr;
  for (const char16_t* path : {kNewMenuKey, kNewMenuKey + 1}) {
    if (pl::RegOpenKeyExW(pl::HKEY_LOCAL_MACHINE, path, 0, pl::KEY_READ, &key) ==
        pl::ERROR_SUCCESS) {
      *keyPath = path;
      return key;
    }
  }
  return nullptr;
}

// Calls visit(class id, display name) for each handler in registry order until it returns
// true.
template <class Visit>
void ForEachHandler(Visit visit) {
  const char16_t* keyPath = nullptr;
  pl::HKEY key = OpenNewMenuKey(&keyPath);
  if (!key) return;
  char16_t classId[kMenuText];
  for (pl::DWORD i = 0;; ++i) {
    pl::DWORD length = kMenuText;
    if (pl::RegEnumKeyExW(key, i, classId, &length, nullptr, nullptr, nullptr, nullptr) !=
        pl::ERROR_SUCCESS)
      break;
    const std::u16string subKey = std::u16string(keyPath) + u"\\" + classId;
    char16_t name[kMenuText];
    RegReadString(pl::HKEY_LOCAL_MACHINE, subKey.c_str(), nullptr, name, kMenuText);
    if (visit(classId, name)) break;
  }
  pl::RegCloseKey(key);
}

}  // namespace

int InsertNewMenu() {
  ForEachHandler([](const char16_t*, const char16_t* name) {
    if (name[0]) MakeNewDocumentItem(name, nullptr);
    return false;
  });
  return int(menuItems.size());
}

MenuItem* MakeNewDocumentItem(const std::u16string& displayName,
                              const std::u16string* handlerName) {
  std::unique_ptr<MenuItem> item = NewStockItem(KIND_NEW_DOCUMENT, kIconNewDocument);
  if (!item) return nullptr;
  item->label = displayName;
  item->commandText = u"#NAME(" + displayName + u")";
  if (handlerName) item->commandText += u" #PATH(" + *handlerName + u")";
  item->handler = CreateNewDocument;
  return AddItem(std::move(item));
}

int CreateNewDocument(MenuItem& item) {
  if (pl::CoInitializeEx(nullptr, 0) < 0) return 0;
  std::u16string wanted = Bracketed(u"#PATH", item.commandText);
  if (wanted.empty()) wanted = Bracketed(u"#NAME", item.commandText);
  if (!wanted.empty()) {
    std::u16string handler;
    ForEachHandler([&](const char16_t* classId, const char16_t* name) {
      if (CompareNoCase(name, wanted.c_str()) != 0) return false;
      handler = classId;
      return true;
    });
    if (!handler.empty()) pl::RunNewDocumentHandler(handler.c_str());
  }
  pl::CoUninitialize();
  return 0;
}

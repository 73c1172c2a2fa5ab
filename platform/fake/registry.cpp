// Fake registry: keys by their full path (root name and components, compared without case),
// each with its values and its sub-keys in the order they were made.
#include "platform/fake/registry.h"

#include <cstring>
#include <map>
#include <vector>

#include "platform/fake/world.h"
#include "platform/registry.h"

namespace {

// Simulates the registry as one flat map from lower-case full path to key, with the tree kept only
// in each key's list of children. The pl calls turn a root or open handle into a path with
// BasePath, extend it with Join, and look it up with Find or create it with Make. Handles map to
// paths rather than to Key objects, and value calls go back through KeyOf each time. The set-up
// helpers use the same paths and storage but write no log lines.
struct Value {
  std::u16string name;
  pl::DWORD type = 0;
  std::string bytes;
};

struct Key {
  std::u16string path;                  // as first written: "HKCU\Software\pelk"
  std::map<std::u16string, Value> values;  // by lower-case name
  std::vector<std::u16string> children;    // display names, in the order made
};

struct RegistryState {
  std::map<std::u16string, Key> keys;          // by lower-case path
  std::map<std::uintptr_t, std::u16string> open;  // handle -> lower-case path
  std::uintptr_t next = 0x70000;
};

RegistryState& S() { return fake::State<RegistryState>(); }

// The display path of a root or an open key, "" for neither.
std::u16string BasePath(pl::HKEY key) {
  if (key == pl::HKEY_CURRENT_USER) return u"HKCU";
  if (key == pl::HKEY_LOCAL_MACHINE) return u"HKLM";
  if (key == pl::HKEY_CLASSES_ROOT) return u"HKCR";
  auto it = S().open.find(reinterpret_cast<std::uintptr_t>(key));
  // An open handle has its key in the map, because Open is called only after Make; operator[] thus
  // adds nothing here.
  return it == S().open.end() ? u"" : S().keys[it->second].path;
}

// base + the sub-key's components; empty components (a leading, trailing or doubled "\") drop.
std::u16string Join(const std::u16string& base, const char16_t* subKey) {
  std::u16string path = base, part;
  for (const char16_t* p = subKey ? subKey : u"";; ++p) {
    // The terminator is treated like a separator so that the last component is added before the
    // loop ends. From base HKCU, the sub-key "\Software\\pelk\" gives "HKCU\Software\pelk"; a null
    // or empty sub-key gives the base itself.
    if (*p == u'\\' || *p == 0) {
      if (!part.empty()) path += u"\\" + part;
      part.clear();
      if (!*p) break;
    } else {
      part += *p;
    }
  }
  return path;
}

// Makes the key and its parents; returns whether it was made now.
bool Make(const std::u16string& path) {
  // The comparison ignores case, so a key keeps the spelling it was first made with. Returning
  // here also keeps a child from being listed twice in its parent.
  if (S().keys.count(fake::AsciiLower(path))) return false;
  std::size_t cut = path.rfind(u'\\');
  if (cut != std::u16string::npos) {
    std::u16string parent = path.substr(0, cut);
    // The parent is made first so that it has its path before a child is added to it. For
    // "HKCU\Software\pelk" the recursion goes down to "HKCU", which has no separator and ends it,
    // then lists "Software" and "pelk" on the way back.
    Make(parent);
    S().keys[fake::AsciiLower(parent)].children.push_back(path.substr(cut + 1));
  }
  S().keys[fake::AsciiLower(path)].path = path;
  return true;
}

Key* Find(const std::u16string& path) {
  // Uses find, not operator[], so that a mere lookup cannot create a key.
  auto it = S().keys.find(fake::AsciiLower(path));
  return it == S().keys.end() ? nullptr : &it->second;
}

Key* KeyOf(pl::HKEY key) {
  auto it = S().open.find(reinterpret_cast<std::uintptr_t>(key));
  return it == S().open.end() ? nullptr : Find(it->second);
}

pl::HKEY Open(const std::u16string& path) {
  // Numbers are not reused: opening the same key twice gives two handles, and each needs its own
  // RegCloseKey.
  std::uintptr_t h = S().next++;
  S().open[h] = fake::AsciiLower(path);
  return reinterpret_cast<pl::HKEY>(h);
}

void Put(const std::u16string& keyPath, const std::u16string& name, pl::DWORD type,
         const std::string& bytes) {
  Make(keyPath);
  Key& key = S().keys[fake::AsciiLower(keyPath)];
  key.values[fake::AsciiLower(name)] = Value{name, type, bytes};
}

std::string DataText(pl::DWORD type, const std::string& bytes) {
  // A REG_DWORD of any other size falls through to the hex form: the two bytes 01 00 are logged as
  // 0100.
  if (type == pl::REG_DWORD && bytes.size() == 4) {
    pl::DWORD v;
    std::memcpy(&v, bytes.data(), 4);
    return std::to_string(v);
  }
  if (type == pl::REG_SZ) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      // Characters are stored low byte first. The casts stop a byte such as E9 from being
      // sign-extended, which would fill the upper half of the character with ones.
      char16_t c = char16_t((unsigned char)bytes[i] | ((unsigned char)bytes[i + 1] << 8));
      if (!c) break;
      text += c;
    }
    return "\"" + fake::Utf8(text) + "\"";
  }
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

std::string Bytes(const void* data, std::size_t size) {
  return std::string(static_cast<const char*>(data), size);
}

}  // namespace

namespace fake {

void SetRegistryDword(pl::HKEY root, const std::u16string& key, const std::u16string& name,
                      pl::DWORD value) {
  Put(Join(BasePath(root), key.c_str()), name, pl::REG_DWORD, Bytes(&value, 4));
}

void SetRegistryString(pl::HKEY root, const std::u16string& key, const std::u16string& name,
                       const std::u16string& value) {
  // Stores the terminator as well, two bytes per character: "ab" becomes 6 bytes.
  Put(Join(BasePath(root), key.c_str()), name, pl::REG_SZ,
      Bytes(value.c_str(), (value.size() + 1) * 2));
}

void SetRegistryValue(pl::HKEY root, const std::u16string& key, const std::u16string& name,
                      pl::DWORD type, const std::string& bytes) {
  Put(Join(BasePath(root), key.c_str()), name, type, bytes);
}

void MakeRegistryKey(pl::HKEY root, const std::u16string& key) {
  Make(Join(BasePath(root), key.c_str()));
}

bool RegistryKeyExists(pl::HKEY root, const std::u16string& key) {
  return Find(Join(BasePath(root), key.c_str())) != nullptr;
}

bool GetRegistryValue(pl::HKEY root, const std::u16string& key, const std::u16string& name,
                      pl::DWORD* type, std::string* bytes) {
  Key* k = Find(Join(BasePath(root), key.c_str()));
  if (!k) return false;
  auto it = k->values.find(fake::AsciiLower(name));
  if (it == k->values.end()) return false;
  if (type) *type = it->second.type;
  if (bytes) *bytes = it->second.bytes;
  return true;
}

pl::DWORD RegistryDword(pl::HKEY root, const std::u16string& key, const std::u16string& name,
                        pl::DWORD otherwise) {
  pl::DWORD type = 0;
  std::string bytes;
  // The size is checked as well as the type, since SetRegistryValue can store a REG_DWORD with too
  // few bytes for the copy below.
  if (!GetRegistryValue(root, key, name, &type, &bytes) || type != pl::REG_DWORD ||
      bytes.size() != 4)
    return otherwise;
  pl::DWORD v;
  std::memcpy(&v, bytes.data(), 4);
  return v;
}

std::u16string RegistryString(pl::HKEY root, const std::u16string& key,
                              const std::u16string& name) {
  pl::DWORD type = 0;
  std::string bytes;
  if (!GetRegistryValue(root, key, name, &type, &bytes) || type != pl::REG_SZ) return u"";
  std::u16string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char16_t c = char16_t((unsigned char)bytes[i] | ((unsigned char)bytes[i + 1] << 8));
    if (!c) break;
    text += c;
  }
  return text;
}

int OpenRegistryKeys() { return int(S().open.size()); }

}  // namespace fake

namespace pl {

LONG RegOpenKeyExW(HKEY root, const char16_t* subKey, DWORD, DWORD, HKEY* result) {
  if (!result) return LONG(ERROR_INVALID_PARAMETER);
  *result = nullptr;
  std::u16string base = BasePath(root);
  if (base.empty()) return LONG(ERROR_INVALID_HANDLE);
  // Has to be tested before Join, which would silently drop the leading separator.
  if (subKey && subKey[0] == u'\\') return LONG(ERROR_BAD_PATHNAME);
  std::u16string path = Join(base, subKey);
  // A root may not be in the map yet if nothing was made below it, so a path equal to the base is
  // let through.
  if (!Find(path) && path != base) return LONG(ERROR_FILE_NOT_FOUND);
  Make(path);  // a root always exists
  *result = Open(path);
  return LONG(ERROR_SUCCESS);
}

LONG RegCreateKeyExW(HKEY root, const char16_t* subKey, DWORD, char16_t*, DWORD, DWORD, void*,
                     HKEY* result, DWORD* disposition) {
  if (!result) return LONG(ERROR_INVALID_PARAMETER);
  *result = nullptr;
  std::u16string base = BasePath(root);
  if (base.empty()) return LONG(ERROR_INVALID_HANDLE);
  if (subKey && subKey[0] == u'\\') return LONG(ERROR_BAD_PATHNAME);
  std::u16string path = Join(base, subKey);
  bool made = Make(path);
  // Only the full path is logged, even when Make had to create parents too.
  if (made) fake::Log("RegCreateKey " + fake::Utf8(path));
  if (disposition) *disposition = made ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = Open(path);
  return LONG(ERROR_SUCCESS);
}

LONG RegQueryValueExW(HKEY key, const char16_t* name, DWORD*, DWORD* type, BYTE* data,
                      DWORD* dataSize) {
  Key* k = KeyOf(key);
  if (!k) return LONG(ERROR_INVALID_HANDLE);
  if (data && !dataSize) return LONG(ERROR_INVALID_PARAMETER);
  // A null name means the value with the empty name.
  auto it = k->values.find(fake::AsciiLower(name ? name : u""));
  if (it == k->values.end()) return LONG(ERROR_FILE_NOT_FOUND);
  const Value& v = it->second;
  if (type) *type = v.type;
  if (!dataSize) return LONG(ERROR_SUCCESS);
  const DWORD size = DWORD(v.bytes.size());
  // With too small a buffer nothing is copied, but the caller learns the size: 6 stored bytes
  // against a *dataSize of 4 give ERROR_MORE_DATA and set it to 6. With null data the same size
  // comes back with ERROR_SUCCESS.
  if (data && *dataSize < size) {
    *dataSize = size;
    return LONG(ERROR_MORE_DATA);
  }
  if (data) std::memcpy(data, v.bytes.data(), size);
  *dataSize = size;
  return LONG(ERROR_SUCCESS);
}

LONG RegSetValueExW(HKEY key, const char16_t* name, DWORD, DWORD type, const BYTE* data,
                    DWORD dataSize) {
  Key* k = KeyOf(key);
  if (!k) return LONG(ERROR_INVALID_HANDLE);
  if (!data && dataSize) return LONG(ERROR_INVALID_PARAMETER);
  std::u16string n = name ? name : u"";
  std::string bytes = data ? Bytes(data, dataSize) : std::string();
  k->values[fake::AsciiLower(n)] = Value{n, type, bytes};
  fake::Log("RegSetValue " + fake::Utf8(k->path) + " " + fake::Utf8(n) + " " +
            std::to_string(type) + " " + DataText(type, bytes));
  return LONG(ERROR_SUCCESS);
}

LONG RegDeleteValueW(HKEY key, const char16_t* name) {
  Key* k = KeyOf(key);
  if (!k) return LONG(ERROR_INVALID_HANDLE);
  std::u16string n = name ? name : u"";
  if (!k->values.erase(fake::AsciiLower(n))) return LONG(ERROR_FILE_NOT_FOUND);
  fake::Log("RegDeleteValue " + fake::Utf8(k->path) + " " + fake::Utf8(n));
  return LONG(ERROR_SUCCESS);
}

LONG RegEnumKeyExW(HKEY key, DWORD index, char16_t* name, DWORD* nameLength, DWORD*, char16_t*,
                   DWORD*, void*) {
  Key* k = KeyOf(key);
  if (!k) return LONG(ERROR_INVALID_HANDLE);
  if (!name || !nameLength) return LONG(ERROR_INVALID_PARAMETER);
  if (index >= k->children.size()) return LONG(ERROR_NO_MORE_ITEMS);
  const std::u16string& child = k->children[index];
  // On entry *nameLength counts the terminator, on success it does not: "pelk" needs 5 and returns
  // 4. A caller looping over indexes must therefore reset it before each call.
  if (child.size() + 1 > *nameLength) return LONG(ERROR_MORE_DATA);
  std::memcpy(name, child.c_str(), (child.size() + 1) * sizeof(char16_t));
  *nameLength = DWORD(child.size());
  return LONG(ERROR_SUCCESS);
}

LONG RegCloseKey(HKEY key) {
  // Closing drops the handle, not the key or its values; closing it a second time gives
  // ERROR_INVALID_HANDLE.
  return S().open.erase(reinterpret_cast<std::uintptr_t>(key)) ? LONG(ERROR_SUCCESS)
                                                               : LONG(ERROR_INVALID_HANDLE);
}

}  // namespace pl

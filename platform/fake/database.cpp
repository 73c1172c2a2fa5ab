// The fake object store: databases by name, each a set of record ids.
#include "platform/fake/database.h"

#include <map>
#include <set>

#include "platform/database.h"
#include "platform/fake/handles.h"
#include "platform/fake/world.h"

namespace {

struct DatabaseState {
  std::map<std::u16string, std::set<pl::CEOID>> databases;  // lower-case name -> records
  std::map<std::uintptr_t, std::u16string> open;            // handle -> lower-case name
};

DatabaseState& S() { return fake::State<DatabaseState>(); }

std::string N(const void* h) { return std::to_string(reinterpret_cast<std::uintptr_t>(h)); }

std::set<pl::CEOID>* Records(pl::HANDLE database) {
  auto it = S().open.find(reinterpret_cast<std::uintptr_t>(database));
  return it == S().open.end() ? nullptr : &S().databases[it->second];
}

}  // namespace

namespace fake {

void AddDatabase(const std::u16string& name, int records) {
  std::set<pl::CEOID>& ids = S().databases[AsciiLower(name)];
  for (int i = 1; i <= records; ++i) ids.insert(pl::CEOID(i));
}

int DatabaseRecords(const std::u16string& name) {
  auto it = S().databases.find(AsciiLower(name));
  return it == S().databases.end() ? -1 : int(it->second.size());
}

}  // namespace fake

namespace pl {

HANDLE CeOpenDatabaseEx(CEGUID* volume, CEOID*, const char16_t* name, CEPROPID sortProperty,
                        DWORD flags, void*) {
  const std::u16string key = fake::AsciiLower(name ? name : u"");
  HANDLE h = INVALID_HANDLE_VALUE;
  if (S().databases.count(key)) {
    h = fake::NewKernelHandle(fake::HandleKind::Sync, [](HANDLE closed) {
      S().open.erase(reinterpret_cast<std::uintptr_t>(closed));
    });
    S().open[reinterpret_cast<std::uintptr_t>(h)] = key;
  }
  std::string guid = "none";
  if (volume)
    guid = fake::Hex(volume->Data1) + "," + fake::Hex(volume->Data2) + "," +
           fake::Hex(volume->Data3) + "," + fake::Hex(volume->Data4);
  fake::Log("CeOpenDatabaseEx \"" + fake::Utf8(key) + "\" guid=" + guid + " sort=" +
            std::to_string(sortProperty) + " flags=" + std::to_string(flags) + " -> " +
            (h == INVALID_HANDLE_VALUE ? std::string("invalid") : N(h)));
  return h;
}

CEOID CeSeekDatabase(HANDLE database, DWORD seekType, DWORD value, DWORD*) {
  std::set<CEOID>* records = Records(database);
  CEOID found = records && seekType == CEDB_SEEK_BEGINNING && !records->empty()
                    ? *records->begin()
                    : 0;
  fake::Log("CeSeekDatabase " + N(database) + " " + std::to_string(seekType) + " " +
            std::to_string(value) + " -> " + std::to_string(found));
  return found;
}

BOOL CeDeleteRecord(HANDLE database, CEOID record) {
  std::set<CEOID>* records = Records(database);
  fake::Log("CeDeleteRecord " + N(database) + " " + std::to_string(record));
  return records && records->erase(record) ? 1 : 0;
}

}  // namespace pl

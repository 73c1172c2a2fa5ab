// Test set-up and inspection of the fake object store: named databases holding a number of
// records (ids 1, 2, ...); a database nobody added cannot be opened.
//
// Effect log lines:
//   CeOpenDatabaseEx "<name>" guid=<hex>,<hex>,<hex>,<hex> sort=<n> flags=<n> -> <h>
//   CeSeekDatabase <h> <type> <value> -> <record id>     (0: none)
//   CeDeleteRecord <h> <record id>
//   CloseHandle <h>
#pragma once
#include <string>

namespace fake {

void AddDatabase(const std::u16string& name, int records);
// Records left in the database, -1 when there is none of that name.
int DatabaseRecords(const std::u16string& name);

}  // namespace fake

// Fake program files of processes, by process id.
#include "platform/fake/process_file.h"

#include <algorithm>
#include <map>

#include "platform/fake/world.h"
#include "platform/process_file.h"

namespace {

// Maps process ids to program paths that tests set, and GetProcessProgramFile copies them out.
struct ProgramFiles {
  std::map<pl::DWORD, std::u16string> files;
};

}  // namespace

void fake::SetProgramFile(pl::DWORD processId, const std::u16string& path) {
  State<ProgramFiles>().files[processId] = path;
}

pl::BOOL pl::GetProcessProgramFile(DWORD processId, char16_t* path, DWORD size) {
  auto& files = fake::State<ProgramFiles>().files;
  auto it = files.find(processId);
  if (it == files.end() || !path || size == 0) return 0;
  // One place is kept for the terminator: with size 5, an 8-character path yields its first 4
  // characters and a zero, and the result is still 1.
  const std::size_t n = std::min<std::size_t>(it->second.size(), size - 1);
  std::copy(it->second.begin(), it->second.begin() + n, path);
  path[n] = 0;
  return 1;
}

// Fake program files of processes, by process id.
#include "platform/fake/process_image.h"

#include <algorithm>
#include <map>

#include "platform/fake/world.h"
#include "platform/process_image.h"

namespace {

// Holds the image path that tests give each process id; GetProcessImageFileName copies it out and
// returns its length.
struct ImageState {
  std::map<pl::DWORD, std::u16string> images;
};

ImageState& S() { return fake::State<ImageState>(); }

}  // namespace

namespace fake {

void SetProcessImage(pl::DWORD processId, const std::u16string& path) {
  S().images[processId] = path;
}

}  // namespace fake

namespace pl {

DWORD GetProcessImageFileName(DWORD processId, char16_t* path, DWORD size) {
  auto found = S().images.find(processId);
  if (found == S().images.end() || size == 0) return 0;
  // The length returned leaves out the terminator: a 10-character path gives 10 with size 11, but
  // 4 with size 5, where it is cut.
  const std::size_t n = std::min<std::size_t>(found->second.size(), size - 1);
  std::copy_n(found->second.begin(), n, path);
  path[n] = 0;
  return DWORD(n);
}

}  // namespace pl

// Fake notification area: icons by id, every call logged.
#include "platform/fake/notify_icon.h"

#include <map>

#include "platform/fake/draw.h"
#include "platform/fake/world.h"
#include "platform/notify_icon.h"

namespace {

struct NotifyState {
  std::map<pl::UINT, std::string> shown;
};

}  // namespace

namespace fake {

std::string NotifyIconShown(pl::UINT id) {
  auto& shown = State<NotifyState>().shown;
  auto found = shown.find(id);
  return found == shown.end() ? std::string() : found->second;
}

}  // namespace fake

namespace pl {

BOOL Shell_NotifyIconW(DWORD message, const NOTIFYICONDATAW* data) {
  if (!data || message > NIM_DELETE) return 0;
  static const char* const kNames[] = {"add", "modify", "delete"};
  std::string icon = fake::IconName(data->hIcon);
  fake::Log(std::string("Shell_NotifyIcon ") + kNames[message] + " size=" +
            std::to_string(data->cbSize) + " id=" + std::to_string(data->uID) + " flags=" +
            std::to_string(data->uFlags) + " callback=" + std::to_string(data->uCallbackMessage) +
            " icon=" + icon);
  auto& shown = fake::State<NotifyState>().shown;
  if (message == NIM_DELETE) {
    return shown.erase(data->uID) ? 1 : 0;
  }
  if (message == NIM_MODIFY && !shown.count(data->uID)) return 0;
  if (data->uFlags & NIF_ICON) shown[data->uID] = icon;
  else shown.emplace(data->uID, std::string());
  return 1;
}

}  // namespace pl

// The device-request protocol of the stand-in shell: a program that would power off, reset,
// rotate or switch the input panel on a device sends the top bar "HHTaskBar" a WM_COPYDATA
// whose dwData is one of these codes and whose data is the request as UTF-16 text, such as
// u"poweroff", u"softreset", u"rotate 90" or u"sip show". The shell appends the text as one
// line to its device log and shows it on the bar; it answers TRUE when it took the request.
#pragma once

namespace devshell {

enum RequestCode : unsigned long {
  kRequestPower = 1,       // "poweroff", "softreset", "hardreset"
  kRequestDisplay = 2,     // "screenoff", "screenon", "rotate <degrees>"
  kRequestInputPanel = 3,  // "sip show", "sip hide"
  kRequestFullScreen = 4,  // "fullscreen on", "fullscreen off"
  kRequestOther = 5,       // anything else a device shell would do
  kRequestButton = 6,      // "button <shortcut file>": a hardware button bound to it is pressed
  kRequestQuery = 7,       // "orientation", "sip": asks for what the shell keeps (not logged)
};

// A query's answer: kAnswerBase + the value (the orientation in degrees; 1 when the input panel
// is shown, else 0). Like any request not taken, an unknown query answers 0.
constexpr unsigned long kAnswerBase = 0x100;

constexpr unsigned kMaxRequestChars = 259;  // longer texts are cut to this length

}  // namespace devshell

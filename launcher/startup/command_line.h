// The command-line language of pelkmenu: switch values, the file and menu switches applied to
// the stored and the real command line, and the texts derived from a command line for the
// instance identity and for a restart.
#pragma once
#include <cstddef>
#include <string>

constexpr std::size_t kSwitchValue = 260;  // capacity of a switch value, terminator included

// The registry value that holds the stored command line (read only; written by other tools).
extern const char16_t kStartupKey[];      // "Software\pelk\pelkmenu"
extern const char16_t kStoredCmdLineName[];  // "CmdLine"

// The value of `name(value)` in text: the text between the first "(" after the switch and the
// first ")" after that, cut to kSwitchValue - 1. False when the switch or a bracket is missing.
bool SwitchValue(const char16_t* text, const char16_t* name, char16_t* value);

// Applies "#profile", "#config" and "#both" of text in that order; true when "#both" applied.
bool ApplyFileSwitches(const char16_t* text);

// Applies "#menu" of text.
void ApplyMenuSwitch(const char16_t* text);

// The stored command line ("" when the value is missing), at most 259 characters.
std::u16string ReadStoredCommandLine();

// The command line as it counts for the instance identity: cut to 259 characters, then every
// "#STARTUP", "#RESTART" and " " removed (without regard to case).
std::u16string IdentityCommandLine(const char16_t* commandLine);

// The parameters of a restart: the command line (cut to 519 characters) with its first
// "#STARTUP" replaced by "#RESTART", or "#RESTART" alone for an empty command line.
std::u16string RestartParameters(const char16_t* commandLine);

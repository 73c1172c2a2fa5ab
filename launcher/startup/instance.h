// Instance identity and the instance check: one resident process per settings file, main menu
// and command line, marked by a named event that a later start detects.
#pragma once
#include <cstdint>
#include <string>

#include "platform/types.h"

// CRC-32 over the settings file name, the main menu name and the identity command line
// (IdentityCommandLine), each as UTF-16 code units, low byte first.
std::uint32_t InstanceIdentity(const char16_t* settingsName, const char16_t* menuName,
                               const char16_t* commandLine);

// "PELKMENU_MUTEX_%X" of the identity.
std::u16string InstanceEventName(std::uint32_t identity);

// The special menu a tasks run shows ("#CLOSETASKS" or "#TASKS"); null in any other run.
const char16_t* TasksRunMenu();

// The instance check of start-up. In a tasks mode mainMenuName becomes "#TASKS" or
// "#CLOSETASKS" first. With restart set, waits while an instance of the same identity runs.
// Returns false when this process must end (exit code 0); else *event is the instance's event
// (null when it could not be made: the program runs without one).
bool CheckInstance(const char16_t* commandLine, bool restart, pl::HANDLE* event);

// The system's version, for the few choices that depend on it.
#pragma once
#include "common/banned.h"

// GetVersionExW major version; 0 if the call fails.
int GetOsMajorVersion();

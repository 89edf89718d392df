// Key codes 0..569 (0 = no key) for keys, mouse buttons and joystick buttons,
// and the names the stored input axes and the scripts use for them. The tables
// are built once per process on first use and never change afterwards.
#pragma once

#include <string>

constexpr int kKeyCodeCount = 570;

// Builds both tables; later calls return at once.
void BuildKeyNameTables();
// 0 for an unknown name (names are case-sensitive).
int StringToKeyCode(const std::string& name);
// The empty string for a code without a name.
const std::string& KeyCodeToString(int code);

// Engine version texts such as "4.6.1f1" as one comparable 32-bit number.
#pragma once

#include <cstdint>
#include <string>

// Nibbles from the top: major tens, major units, minor, revision, release
// letter code ('d' 2, 'a' 4, 'b' 6, 'f' and 'r' 8, 'p' 10, others 0), build
// hundreds, tens, units. An empty text gives 0; a text that ends early takes
// the defaults for the rest (release 'r', build 0). Digits are not checked.
uint32_t GetNumericVersion(const std::string& text);

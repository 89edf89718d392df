// The pieces of the Application internal calls that are plain functions of
// their input, and the pending screenshot request, for the renderer that
// will take it and for tests.
#pragma once

#include "Runtime/Graphics/Screenshot/Screenshot.h"

#include <cstdint>
#include <string>

// The packed engine version of a version text: 4 bits a field from the top,
// major tens and units, minor, patch, release kind ("d" 2, "a" 4, "b" 6,
// "f"/"r" 8, "p" 10, others 0), build hundreds, tens and units. "4.6.1f1"
// gives 0x04618001; "" gives 0.
uint32_t ParseNumericNuvraVersion(const std::string& version);

// Whether a screenshot name stays inside the documents folder: not empty,
// not absolute, no ".." component, no control characters.
bool IsSafeScreenshotName(const std::string& name);


// The documents and caches folders of the application (not created).
std::string GetApplicationDocumentsFolder();
std::string GetApplicationCachesFolder();

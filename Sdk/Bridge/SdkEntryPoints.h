// Installs the maker's SDK behind the entry points the scripts call: each
// call reaches the SDK object (made when the application has launched) or
// the resource updater's index report.
#pragma once

void InstallMakerSdk();

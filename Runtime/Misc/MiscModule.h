// Registration of the asset bundle with the engine: its stored class in one
// module-table entry, entered from above (start-up's built-in modules, the
// data build) before the classes are registered. Later calls do nothing.
#pragma once

void RegisterMiscModule();

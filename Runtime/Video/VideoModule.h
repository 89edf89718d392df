// Registration of the video textures with the engine: the camera texture's
// stored class in one module-table entry, entered from above (start-up's
// built-in modules, the data build) before the classes are registered.
// Later calls do nothing.
#pragma once

void RegisterVideoModule();

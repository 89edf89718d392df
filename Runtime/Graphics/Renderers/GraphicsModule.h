// Registration of meshes, renderers and the scene side of rendering with the
// engine: their stored classes in one module-table entry. Start-up (and the
// data build) calls it once before the classes are registered; later calls
// do nothing.
#pragma once

void RegisterGraphicsModule();

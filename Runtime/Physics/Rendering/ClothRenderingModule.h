// Registration of the cloth renderer with the engine: its stored class in
// one module-table entry. It draws through the graphics modules, so it sits
// above 3D physics and is entered by whoever enters physics from above
// (start-up's built-in modules, the data build). Later calls do nothing.
#pragma once

void RegisterClothRenderingModule();

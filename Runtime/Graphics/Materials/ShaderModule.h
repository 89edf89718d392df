// Registration of the shader front end's stored classes (the texture base
// and CGProgram) with the engine's module table. Start-up calls it once
// before the classes are registered; later calls do nothing.
#pragma once

void RegisterShaderModule();

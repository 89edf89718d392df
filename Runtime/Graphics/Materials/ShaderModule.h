// Registration of the shader front end with the engine: its stored classes
// (the texture base and CGProgram) in the module table, and the texture
// reload in the device's resource reload. Start-up calls it once before the
// classes are registered; later calls do nothing.
#pragma once

void RegisterShaderModule();

// The engine's own shaders, written in the shader language: what the engine
// asks for by name when no built-in resources file provides it (the error
// shader, "Diffuse", the sprite shader).
#pragma once

#include <string>

// The text of the built-in shader stored under `resourceName`
// ("Internal-ErrorShader.shader", "Diffuse.shader",
// "Sprites-Default.shader", "Font.shader", "Internal-GUITexture.shader",
// "UI-Default.shader", "UI-DefaultFont.shader"), or
// null when there is none.
const char* GetBuiltinShaderText(const std::string& resourceName);

// Turns shader text into a runtime shader: parses it, builds subshaders and
// passes (resolving UsePass references through the shader lookup), appends
// the fallback's subshaders, removes what the device cannot run and chooses
// the subshader to draw with. Everything that goes wrong is recorded in the
// caller's error set; a null result means the caller must use another
// shader.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Prismol
{
class ParserShader;
class RuntimeShader;
class ShaderErrors;

// Finds another shader's runtime form by name (UsePass, Fallback,
// Dependency). Answers null when there is none, and also for a shader that
// is being built at the moment, so that shaders referring to each other end
// instead of building forever.
using ShaderLookup = std::function<RuntimeShader*(const std::string& name)>;

struct ShaderBuildResult
{
    std::unique_ptr<RuntimeShader> shader;
    // The parsed tree (null when the text did not parse).
    std::unique_ptr<ParserShader> parsed;
    // The name the text gave, even when the build failed.
    std::string name;
};

// Parses and builds. Transient errors of an earlier build are dropped from
// `errors` first. The shader is null after a parse failure, after any error
// entry, or when no subshader can run ("No subshaders can run on this
// graphics card" unless the text said Fallback Off).
ShaderBuildResult CreateShaderFromText(const char* text, size_t length, const ShaderLookup& lookup,
    ShaderErrors& errors, int renderer);

// Builds a parsed shader (with the shader's name set as the current one).
std::unique_ptr<RuntimeShader> BuildRuntimeShader(const ParserShader& parsed, const ShaderLookup& lookup,
    ShaderErrors& errors, int renderer);
}

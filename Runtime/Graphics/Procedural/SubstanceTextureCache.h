// The disk cache of generated procedural textures, for materials with
// loading behaviour 4 or 5: one folder per material in the bundle cache,
// named from the material's hash, with one "%u.cache" file per texture (the
// explicit 12-byte texture record, the data size and the pixels) and the
// folder's "__info" list. Runs on the procedural worker; the bundle cache
// locks its own data.
#pragma once

#include "PlatformKit/ProceduralTextures/ProceduralKit.h"

#include <map>
#include <set>
#include <string>

class ProceduralMaterial;
class ProceduralTexture;

// Reads every texture of the material from its cache folder into `outputs`;
// the package UIDs of the textures read join `cached`. Files that cannot be
// read are deleted and dropped from "__info". True when every texture was
// read.
bool ReadCachedTextures(ProceduralMaterial& material, std::map<ProceduralTexture*, ptk::TextureRecord>& outputs,
    std::set<unsigned>& cached);
// Writes the outputs not read from the cache and lists them in "__info".
void WriteCachedTextures(ProceduralMaterial& material, const std::map<ProceduralTexture*, ptk::TextureRecord>& outputs,
    const std::set<unsigned>& cached);
// Whether every texture's file is present with the length its size says.
bool IsSubstanceCachedDataAvailable(const ProceduralMaterial& material);
// The texture format of a kit output format (the texture's own format for
// PVRTC, which has two); -1 for codes the kit does not produce.
int TextureFormatForKitFormat(unsigned kitFormat, int textureFormat);

// The terrain baker: a terrain data asset made as a script makes one, then
// given its resolution, heights (from a formula or a 16-bit PGM), size and
// splat layers (layer textures from PNG files, alphamaps from a formula)
// through the engine's own classes, and written with the data build's
// writer together with its textures, so its stored error and min/max
// tables match its heights.
//
// Description lines (a '#' starts a comment):
//   name "Hills"
//   resolution 513
//   size 1000 120 1000
//   heights hills | flat | ramp | pgm "heights.pgm"
//   alphamap 128
//   basemap 256
//   layer "grass.png" <tile x> <tile z> [<offset x> <offset z>]
//   weights bands | quadrants | first
#pragma once

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cstdint>
#include <string>
#include <vector>

struct TerrainBakeLayer
{
    std::string texturePath;
    Vector2f tileSize { 15.0f, 15.0f };
    Vector2f tileOffset { 0.0f, 0.0f };
};

struct TerrainBakeDescription
{
    std::string name = "Terrain";
    int resolution = 33;
    Vector3f size = Vector3f(32.0f, 10.0f, 32.0f);
    std::string heights = "flat";
    std::string heightsPath;
    int alphamapResolution = 512;
    int basemapResolution = 512;
    std::vector<TerrainBakeLayer> layers;
    std::string weights = "first";
};

// Paths in the text are relative to baseFolder. False with a message naming
// the line on the first fault.
bool ParseTerrainBakeDescription(const std::string& text, const std::string& baseFolder,
    TerrainBakeDescription& description, std::string& error);

// The height, 0 to 1, of a formula at (u, v) in 0..1 across the terrain.
bool EvaluateHeightFormula(const std::string& formula, float u, float v, float& height);
// The weights of n layers at (u, v) for a weight formula.
bool EvaluateWeightFormula(const std::string& formula, int layers, float u, float v, float* weights);
// A binary PGM of 8 or 16 bits ("P5", big-endian samples); row y is z.
bool ReadPGM(const std::string& path, int& width, int& height, std::vector<float>& values, std::string& error);

// Needs the engine's classes registered (as the data build tool does).
bool BakeTerrain(const TerrainBakeDescription& description, const std::string& outPath, std::string& error);

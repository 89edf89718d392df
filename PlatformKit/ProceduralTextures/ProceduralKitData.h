// The kit's in-memory forms of packages and linked data, and their checked
// readers and writers. Private to the kit.
#pragma once

#include "PlatformKit/ProceduralTextures/ProceduralKit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ptk
{
constexpr unsigned kNodeParams = 12;
constexpr unsigned kMaxNodes = 256;
constexpr unsigned kMaxInputs = 256;
constexpr unsigned kMaxOutputs = 256;
constexpr unsigned kMaxGraphs = 64;
constexpr unsigned kMaxString = 1024;

enum NodeKind : uint32_t
{
    kNodeConstant = 0,
    kNodeGradient = 1,
    kNodeChecker = 2,
    kNodeNoise = 3,
    kNodeBlend = 4,
    kNodeLevels = 5,
    kNodeInvert = 6,
    kNodeNormal = 7,
    kNodeImage = 8,
    kNodeKindCount = 9,
};

struct PackageInput
{
    uint32_t uid = 0;
    std::string identifier;
    int32_t type = 0;
    float value[4] = {0, 0, 0, 0};
    float minimum = 0;
    float maximum = 0;
    uint32_t hasRange = 0;
};

struct PackageNode
{
    uint32_t kind = 0;
    int32_t a = -1;       // earlier node index or -1
    int32_t b = -1;
    int32_t image = -1;   // input index of an image node
    float p[kNodeParams] = {};
    int32_t bind[kNodeParams];  // -1, or input index * 4 + component
    PackageNode() { for (int32_t& v : bind) v = -1; }
};

struct PackageOutput
{
    uint32_t uid = 0;
    int32_t usage = 0;
    uint32_t node = 0;
};

struct PackageGraph
{
    std::string prototype;
    std::vector<PackageInput> inputs;
    std::vector<PackageNode> nodes;
    std::vector<PackageOutput> outputs;
};

struct Package
{
    std::vector<PackageGraph> graphs;
};

// One channel of a linked output: node whose colour feeds it, its channel,
// and (scale, bias) used when the map's word is 1.
struct LinkedChannel
{
    uint32_t node = 0;
    uint32_t channel = 0;
    float scale = 1;
    float bias = 0;
};

struct LinkedOutput
{
    uint32_t uid = 0;
    uint32_t format = 0;
    uint32_t mipmapCount = 0;
    uint32_t useScaleBias = 0;
    LinkedChannel channels[4];
    int32_t sizeInput = -1;   // input index of $outputsize or -1
    int32_t seedInput = -1;   // input index of $randomseed or -1
    int32_t sizeLog2[2] = {8, 8};
    int32_t seed = 0;
};

// Linked data: inputs still open to values, every node of the linked graphs
// (binds into the linked inputs, or resolved to constants), and the
// selected, shuffled outputs.
struct Linked
{
    std::vector<PackageInput> inputs;
    std::vector<PackageNode> nodes;
    std::vector<LinkedOutput> outputs;
};

void WritePackage(const Package& package, std::vector<uint8_t>& out);
bool ReadPackage(const void* bytes, size_t size, Package& out, std::string& error);
void WriteLinked(const Linked& linked, std::vector<uint8_t>& out);
bool ReadLinked(const void* bytes, size_t size, Linked& out, std::string& error);

// Components of an input type (0 for image and unsupported types).
int ComponentCount(int type);
bool IsIntegerType(int type);

// Evaluates the nodes needed by one output into RGBA floats, width x height.
// `values` holds four words per input (floats for float types, integers for
// integer types); `images` one RGBA8 image per input (null when none).
struct ImageView
{
    const uint8_t* pixels = nullptr;
    unsigned width = 0;
    unsigned height = 0;
};
void EvaluateOutput(const Linked& linked, const LinkedOutput& output, const std::vector<uint32_t>& values,
    const std::vector<ImageView>& images, unsigned width, unsigned height, int seed, std::vector<float>& rgba);
} // namespace ptk

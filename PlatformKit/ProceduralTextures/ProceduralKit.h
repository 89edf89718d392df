// The procedural texture kit: packages of texture graphs are pushed into a
// linker, whose outputs are shuffled into their final channel layout,
// selected and linked into one block of linked data; a runtime handle made
// from that block takes input values and output requests and computes the
// requested outputs on the calling thread, handing each finished image back
// through the context's callbacks.
//
// Every operation answers 0 for success and a non-zero status otherwise. The
// engine reaches the operations through ProceduralKitOps, a table of function
// pointers, so that a test table can fail any single call.
//
// Packages and linked data arrive from bundles: every count, index and
// offset is checked while reading, and a bad block is refused with a status.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ptk
{
struct LinkerContext;
struct LinkerHandle;
struct Context;
struct Handle;

// Status codes. Callers test only zero against non-zero.
enum Status : int
{
    kOk = 0,
    kBadArgument = 1,
    kBadVersion = 2,
    kBadData = 3,
    kNotFound = 4,
    kUnsupportedFormat = 5,
    kNoMemory = 6,
    kBadState = 7,
};

constexpr unsigned kLinkerVersion = 65537;
constexpr unsigned kRuntimeVersion = 65539;

// Callback ids (runtime context and linker context).
enum CallbackId : unsigned
{
    kCallbackOutputComplete = 2,  // void (Handle*, unsigned outputIndex)
    kCallbackMemoryNeeded = 3,    // void (Handle*)
    kCallbackUIDChanged = 4,      // linker: void (LinkerHandle*, unsigned kind, unsigned oldUID, unsigned newUID)
    kCallbackMalloc = 5,          // void* (size_t size, size_t alignment)
    kCallbackFree = 6,            // void (void*)
    kCallbackInputImage = 9,      // void (Handle*, void* user, unsigned inputIndex, TextureRecord* value, const uint8_t* description24)
    kCallbackEmpty = 10,          // void ()
};

// Output format codes.
enum FormatCode : unsigned
{
    kFormatRGBA8 = 0,
    kFormatDXT1 = 1,
    kFormatPVRTC4 = 7,
    kFormatETC1 = 11,
    kFormatDXT5 = 17,
    kFormatRGBA16 = 16,
};

// Push-input and push-output flags.
constexpr unsigned kPushHint = 2048;
constexpr unsigned kOutputsList = 2;
constexpr unsigned kOutputsHint = 2050;

// A texture handed between the kit and its caller. In memory the pixel
// pointer is a native pointer; files that keep a record store the explicit
// 12-byte form (WriteTextureRecord).
struct TextureRecord
{
    void* pixels = nullptr;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t format = 0;
    uint8_t reserved0 = 0;
    uint8_t mipmapCount = 0;  // 0 = the full chain
    uint8_t reserved1 = 0;
};

// The stored 12-byte record: pixel word (always 0 on disk), width and height
// (16-bit), format, one byte, mipmap count, one byte; little-endian.
void WriteTextureRecord(const TextureRecord& record, uint8_t out[12]);
void ReadTextureRecord(const uint8_t in[12], TextureRecord& record);

// Input descriptor: the first word is the input's UID.
struct InputDesc
{
    unsigned uid = 0;
    int type = 0;
    const char* identifier = nullptr;  // lives as long as the handle
};

// Output descriptor: the first word is the output's UID.
struct OutputDesc
{
    unsigned uid = 0;
    unsigned format = 0;
    unsigned mipmapCount = 0;
};

// The 88-byte resources record: bytes 4..35 one per processor (1 = may not
// be used, 9 = may), the 32-bit memory budget in bytes at byte 68.
constexpr size_t kResourcesRecordSize = 88;

// The operation set. Handle operations take the handle first.
struct ProceduralKitOps
{
    // Linker.
    int (*linkerContextInit)(LinkerContext** out, unsigned version, unsigned value);
    int (*linkerContextRelease)(LinkerContext* context);
    int (*linkerContextSetCallback)(LinkerContext* context, unsigned id, void* function);
    int (*linkerHandleInit)(LinkerHandle** out, LinkerContext* context);
    int (*linkerHandleRelease)(LinkerHandle* handle);
    int (*linkerHandlePushAssemblyMemory)(LinkerHandle* handle, const void* bytes, size_t size);
    int (*linkerHandleShuffleOutput)(LinkerHandle* handle, unsigned* outUID, unsigned formatCode,
        unsigned mipmapCount, unsigned mode, const uint8_t channelMap[68]);
    // Mode 2 with UID 0 clears the selection; mode 1 selects one output.
    int (*linkerHandleSelectOutputs)(LinkerHandle* handle, unsigned mode, unsigned uid);
    int (*linkerHandleFixInput)(LinkerHandle* handle, unsigned inputUID, const int32_t value[4]);
    // The bytes stay owned by the linker handle until it is released.
    int (*linkerHandleLink)(LinkerHandle* handle, const uint8_t** outBytes, size_t* outSize);

    // Runtime.
    int (*contextInit)(Context** out, void* systemObject, unsigned version, unsigned zero);
    int (*contextRelease)(Context* context);
    int (*contextSetCallback)(Context* context, unsigned id, void* function);
    // The linked bytes must be 4-byte aligned and outlive the handle.
    int (*handleInit)(Handle** out, Context* context, const void* linkedBytes, size_t size);
    int (*handleRelease)(Handle* handle);
    int (*handlePushInput)(Handle* handle, unsigned flags, unsigned inputIndex, int inputType, const void* value);
    int (*handlePushOutputs)(Handle* handle, unsigned flags, const unsigned* uids, unsigned count);
    int (*handleStart)(Handle* handle, unsigned flags);
    int (*handleFlush)(Handle* handle);
    int (*handleSetResources)(Handle* handle, unsigned zero, const uint8_t* record88, void* none);
    int (*handleGetOutputDesc)(Handle* handle, unsigned outputIndex, OutputDesc* out);
    int (*handleGetInputDesc)(Handle* handle, unsigned inputIndex, InputDesc* out);
    int (*handleGetOutput)(Handle* handle, unsigned mode, unsigned uid, unsigned count, TextureRecord* out);
};

// The real kit.
const ProceduralKitOps& GetProceduralKitOps();

// The number of inputs and outputs of a runtime handle (for tests and tools).
unsigned HandleInputCount(const Handle* handle);
unsigned HandleOutputCount(const Handle* handle);
// The caller-data word of a handle (the engine keeps its system there).
void* HandleSystemObject(const Handle* handle);

// Package text -> package bytes. The text names graphs, their inputs, nodes
// and outputs:
//   graph <prototype>
//     input <uid> <identifier> <type 0..10> <default values...> [min=<f>] [max=<f>]
//     node <name> <kind> [a=<node>] [b=<node>] [image=<input identifier>]
//          [p<k>=<number> | p<k>=@<input identifier>[.<component>]]...
//     output <uid> <usage> <node>
// Kinds: constant (p0-p3 colour), gradient (p0-p3, p4-p7 colours, p8 0
// horizontal / 1 vertical / 2 radial), checker (p0-p3, p4-p7, p8 cells), noise
// (p0 frequency, p1 octaves, p2 seed), blend (a, b, p0 factor, p1 0 mix /
// 1 multiply / 2 add), levels (a, p0 in-low, p1 in-high, p2 out-low, p3
// out-high), invert (a), normal (a, p0 strength), image (image=<input>).
// False with a message naming the line when the text is not a package.
bool CompilePackageText(const std::string& text, std::vector<uint8_t>& bytes, std::string& error);

// What a package holds, as read back from its bytes (the data build fills
// materials from it). False when the bytes are not a package.
struct PackageSummary
{
    struct Input
    {
        unsigned uid = 0;
        std::string identifier;
        int type = 0;
        float value[4] = {0, 0, 0, 0};
        float minimum = 0;
        float maximum = 0;
        bool hasRange = false;
    };
    struct Output
    {
        unsigned uid = 0;
        int usage = 0;
    };
    struct Graph
    {
        std::string prototype;
        std::vector<Input> inputs;
        std::vector<Output> outputs;
    };
    std::vector<Graph> graphs;
};
bool ReadPackageSummary(const void* bytes, size_t size, PackageSummary& out, std::string& error);

// The largest image input side the kit accepts (4096).
constexpr unsigned kMaxImageInputSide = 4096;
// The largest output side (2^12).
constexpr unsigned kMaxOutputSideLog2 = 12;

// Box-filtered mip chain size in bytes for RGBA8 (all levels).
size_t RGBA8ChainSize(unsigned width, unsigned height, unsigned levels);
unsigned FullMipCount(unsigned width, unsigned height);
} // namespace ptk

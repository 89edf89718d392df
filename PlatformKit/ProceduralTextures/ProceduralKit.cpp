// The kit's operations: the linker (push, shuffle, select, fix, link) and
// the runtime (inputs, outputs, computation, fetching results).
#include "PlatformKit/ProceduralTextures/ProceduralKit.h"
#include "PlatformKit/ProceduralTextures/ProceduralKitData.h"
#include "PlatformKit/ProceduralTextures/ProceduralKitEncoders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace ptk
{
using OutputCompleteFn = void (*)(Handle*, unsigned);
using MemoryNeededFn = void (*)(Handle*);
using UIDChangedFn = void (*)(LinkerHandle*, unsigned, unsigned, unsigned);
using MallocFn = void* (*)(size_t, size_t);
using FreeFn = void (*)(void*);
using InputImageFn = void (*)(Handle*, void*, unsigned, TextureRecord*, const uint8_t*);

// Merges texture graphs from pushed packages into one linked block of bytes, and runs such a block
// to make encoded mip chains. On the linker side packages are pushed first, because shuffling,
// selecting and fixing look up UIDs among the pushed graphs; Link then merges the result into
// bytes the linker handle owns. On the runtime side a handle parses linked bytes, takes input
// values and output requests, and Start turns the requests into results that GetOutput hands over
// once. Callers reach both sides through the kOps table and get failures back as codes.
struct LinkerContext
{
    UIDChangedFn uidChanged = nullptr;
};

struct PushedGraph
{
    PackageGraph graph;
};

// An output put together by the caller: its channel c comes from channel sourceChannel[c] of graph
// output sourceUID[c], so the four channels may come from different graphs.
struct Shuffled
{
    uint32_t uid = 0;
    uint32_t format = 0;
    uint32_t mips = 0;
    // Taken from the end of the channel map and passed on by Link, unchanged, as useScaleBias.
    uint32_t word = 0;
    uint32_t sourceUID[4] = {};
    uint32_t sourceChannel[4] = {};
    float scale[4] = {1, 1, 1, 1};
    float bias[4] = {};
};

struct LinkerHandle
{
    // Borrowed: releasing the handle leaves the context alone, and pushes read its callback, so it
    // must outlive them.
    LinkerContext* context = nullptr;
    std::vector<PushedGraph> graphs;
    // One UID space for graph outputs, graph inputs and shuffled outputs. NextFreeUID relies on
    // the set being ordered.
    std::set<uint32_t> used;
    std::vector<Shuffled> shuffled;
    std::set<uint32_t> selected;
    std::map<uint32_t, std::array<int32_t, 4>> fixed;
    // Backs the pointer Link gives out, which is good until the next Link or the handle's release.
    std::vector<uint8_t> linked;
};

struct Context
{
    void* systemObject = nullptr;
    OutputCompleteFn outputComplete = nullptr;
    MemoryNeededFn memoryNeeded = nullptr;
    MallocFn allocate = nullptr;
    FreeFn release = nullptr;
    InputImageFn inputImage = nullptr;
};

struct Result
{
    TextureRecord record;
    // Once true the pixels are the caller's to free: FreeResults and a later Start leave them
    // alone, though the record still holds the pointer.
    bool fetched = false;
};

struct Handle
{
    // Borrowed; it must outlive the handle, since FreeResults uses its release callback.
    Context* context = nullptr;
    Linked linked;
    // Raw 32-bit words, integers or float bits by the input's type. Component c of input i is at i
    // * 4 + c.
    std::vector<uint32_t> values;             // four words per input
    // The caller's own records, not copies, so they must stay alive until Start has read them.
    std::vector<TextureRecord*> imageRecords;  // per input, type 5 only
    // Holds no duplicates and keeps the order of the requests, which matters because the first one
    // sets the size the image inputs are asked for.
    std::vector<uint32_t> requested;
    std::map<uint32_t, Result> results;
    // 0 turns the memory check in Start off.
    uint32_t budget = 0;
};

namespace
{
// A stored number as a whole one: out-of-range values saturate, NaN is 0.
int32_t SaturatedInt(float v)
{
    // NaN is the one value that differs from itself.
    if (!(v == v))
        return 0;
    // As a float this limit rounds up to 2147483648, so whatever passes the test fits an int32_t.
    // Converting a larger value would be undefined behaviour.
    if (v >= 2147483647.0f)
        return 2147483647;
    if (v <= -2147483648.0f)
        return -2147483647 - 1;
    return int32_t(v);
}

// Little-endian and read byte by byte, so the pointer needs no alignment: 01 02 00 00 gives 513.
uint32_t ReadU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
float ReadF32(const uint8_t* p)
{
    uint32_t v = ReadU32(p);
    float f;
    std::memcpy(&f, &v, 4);
    // Infinities and NaN become 0, which keeps them out of the scales and biases.
    return std::isfinite(f) ? f : 0.0f;
}

// --- Linker ---

int LinkerContextInit(LinkerContext** out, unsigned version, unsigned)
{
    if (!out)
        return kBadArgument;
    if (version != kLinkerVersion)
        return kBadVersion;
    *out = new LinkerContext();
    return kOk;
}

int LinkerContextRelease(LinkerContext* context)
{
    // Deleting null does nothing, so releasing a null context answers kOk.
    delete context;
    return kOk;
}

int LinkerContextSetCallback(LinkerContext* context, unsigned id, void* function)
{
    if (!context || id != kCallbackUIDChanged)
        return kBadArgument;
    // A null function turns the reports off, since PushAssemblyMemory tests the pointer first.
    context->uidChanged = reinterpret_cast<UIDChangedFn>(function);
    return kOk;
}

int LinkerHandleInit(LinkerHandle** out, LinkerContext* context)
{
    if (!out || !context)
        return kBadArgument;
    *out = new LinkerHandle();
    (*out)->context = context;
    return kOk;
}

int LinkerHandleRelease(LinkerHandle* handle)
{
    delete handle;
    return kOk;
}

// One past the largest UID in use, without filling gaps: {3, 7} gives 8, and an empty set gives 1.
uint32_t NextFreeUID(const LinkerHandle& h)
{
    return h.used.empty() ? 1u : *h.used.rbegin() + 1u;
}

// A package pushed again (or whose UIDs clash with earlier pushes) has its
// clashing UIDs renamed; each rename is reported through callback 4.
int PushAssemblyMemory(LinkerHandle* h, const void* bytes, size_t size)
{
    if (!h)
        return kBadArgument;
    Package package;
    std::string error;
    // The package is parsed in full before the handle is touched, so bad data leaves the handle as
    // it was.
    if (!ReadPackage(bytes, size, package, error))
        return kBadData;
    // Each entry is 0 for an output or 1 for an input, then the old UID and the new one.
    std::vector<std::pair<unsigned, std::pair<uint32_t, uint32_t>>> renames;
    for (PackageGraph& g : package.graphs)
    {
        // Outputs go first, and a fresh UID counts as used at once, so a rename can cause another.
        // With {1, 2} in use, a package with output 2 and input 3 has the output renamed to 3 and
        // then the input to 4.
        for (PackageOutput& o : g.outputs)
            if (h->used.count(o.uid))
            {
                uint32_t fresh = NextFreeUID(*h);
                renames.push_back({0u, {o.uid, fresh}});
                o.uid = fresh;
                h->used.insert(fresh);
            }
            else
                h->used.insert(o.uid);
        for (PackageInput& in : g.inputs)
            if (h->used.count(in.uid))
            {
                uint32_t fresh = NextFreeUID(*h);
                renames.push_back({1u, {in.uid, fresh}});
                in.uid = fresh;
                h->used.insert(fresh);
            }
            else
                h->used.insert(in.uid);
        h->graphs.push_back(PushedGraph{std::move(g)});
    }
    // Reported after the graphs are stored, so a callback that turns to the handle finds the new
    // UIDs there.
    if (h->context->uidChanged)
        for (const auto& r : renames)
            h->context->uidChanged(h, r.first, r.second.first, r.second.second);
    return kOk;
}

// Looks at graph outputs and not at shuffled ones, so a shuffled output cannot be the source of
// another.
bool FindGraphOutput(const LinkerHandle& h, uint32_t uid)
{
    for (const PushedGraph& g : h.graphs)
        for (const PackageOutput& o : g.graph.outputs)
            if (o.uid == uid)
                return true;
    return false;
}

// The channel map is four 16-byte entries of source UID, source channel, scale and bias, followed
// by one word at byte 64. The UID is reserved after the last check, so a failed call changes
// nothing in the handle.
int ShuffleOutput(LinkerHandle* h, unsigned* outUID, unsigned formatCode, unsigned mipmapCount, unsigned mode,
    const uint8_t channelMap[68])
{
    if (!h || !outUID || !channelMap || mode != 2)
        return kBadArgument;
    if (!IsEncodableFormat(formatCode))
        return kUnsupportedFormat;
    Shuffled s;
    s.format = formatCode;
    s.mips = mipmapCount;
    for (int c = 0; c < 4; ++c)
    {
        const uint8_t* e = channelMap + 16 * c;
        s.sourceUID[c] = ReadU32(e);
        s.sourceChannel[c] = ReadU32(e + 4);
        s.scale[c] = ReadF32(e + 8);
        s.bias[c] = ReadF32(e + 12);
        if (s.sourceChannel[c] > 3 || !FindGraphOutput(*h, s.sourceUID[c]))
            return kNotFound;
    }
    s.word = ReadU32(channelMap + 64);
    s.uid = NextFreeUID(*h);
    // Marks the UID as used, so a package pushed later that carries it is renamed.
    h->used.insert(s.uid);
    h->shuffled.push_back(s);
    *outUID = s.uid;
    return kOk;
}

// Mode 1 adds one UID to the selection; mode 2 with UID 0 empties it. A graph output's UID is
// accepted too, and Link then takes in the shuffled outputs whose red channel it feeds.
int SelectOutputs(LinkerHandle* h, unsigned mode, unsigned uid)
{
    if (!h)
        return kBadArgument;
    if (mode == 2 && uid == 0)
    {
        h->selected.clear();
        return kOk;
    }
    if (mode != 1)
        return kBadArgument;
    bool known = FindGraphOutput(*h, uid);
    for (const Shuffled& s : h->shuffled)
        known = known || s.uid == uid;
    if (!known)
        return kNotFound;
    h->selected.insert(uid);
    return kOk;
}

int FixInput(LinkerHandle* h, unsigned inputUID, const int32_t value[4])
{
    if (!h || !value)
        return kBadArgument;
    for (const PushedGraph& g : h->graphs)
        for (const PackageInput& in : g.graph.inputs)
            if (in.uid == inputUID)
            {
                // Just noted here and applied by Link. Fixing the same input again replaces the
                // value.
                h->fixed[inputUID] = {value[0], value[1], value[2], value[3]};
                return kOk;
            }
    return kNotFound;
}

// Merges the pushed graphs into one: inputs that were fixed become
// constants in the node parameters; a shuffled output joins when it or the
// graph output feeding its red channel was selected.
int Link(LinkerHandle* h, const uint8_t** outBytes, size_t* outSize)
{
    if (!h || !outBytes || !outSize)
        return kBadArgument;
    // Built apart from the handle, whose graphs, selection and fixed values stay as they are, so
    // Link can run again after further calls.
    Linked linked;
    std::map<uint32_t, uint32_t> outputRoot;  // graph output UID -> linked node index
    struct GraphInfo
    {
        // Indexes into the linked inputs, or -1 when the graph has no such input or it was fixed;
        // the runtime then uses the stored size and seed below.
        int sizeInput = -1, seedInput = -1;
        // Sides are kept as powers of two, so the default of 8 means 256 texels.
        int32_t sizeLog2[2] = {8, 8};
        int32_t seed = 0;
    };
    std::map<uint32_t, GraphInfo> outputGraph;
    for (const PushedGraph& pg : h->graphs)
    {
        const PackageGraph& g = pg.graph;
        // From a graph's input index to its index in the linked block. Fixed inputs stay at -1, as
        // they do not exist at run time.
        std::vector<int> inputMap(g.inputs.size(), -1);
        GraphInfo info;
        for (size_t i = 0; i < g.inputs.size(); ++i)
        {
            const PackageInput& in = g.inputs[i];
            auto fixed = h->fixed.find(in.uid);
            bool isSize = in.identifier == "$outputsize", isSeed = in.identifier == "$randomseed";
            if (fixed != h->fixed.end())
            {
                if (isSize)
                    info.sizeLog2[0] = fixed->second[0], info.sizeLog2[1] = fixed->second[1];
                if (isSeed)
                    info.seed = fixed->second[0];
                continue;
            }
            // Taken before the push_back below, when the size is still the index the input will
            // get.
            inputMap[i] = int(linked.inputs.size());
            if (isSize)
            {
                info.sizeInput = inputMap[i];
                info.sizeLog2[0] = SaturatedInt(in.value[0]), info.sizeLog2[1] = SaturatedInt(in.value[1]);
            }
            if (isSeed)
                info.seedInput = inputMap[i], info.seed = SaturatedInt(in.value[0]);
            linked.inputs.push_back(in);
        }
        // Node indexes are local to their graph and shift by the nodes already merged: with 5
        // nodes in place, a reference to 2 becomes 7. Negative references mean no node and are
        // left alone.
        const uint32_t base = uint32_t(linked.nodes.size());
        for (const PackageNode& source : g.nodes)
        {
            PackageNode n = source;
            if (n.a >= 0)
                n.a += int32_t(base);
            if (n.b >= 0)
                n.b += int32_t(base);
            n.image = n.image >= 0 ? inputMap[size_t(n.image)] : -1;
            for (unsigned k = 0; k < kNodeParams; ++k)
            {
                if (n.bind[k] < 0)
                    continue;
                // A binding packs input and component as input * 4 + component. Binding 6 is
                // component 2 of input 1; if that input lands at linked index 3, the binding
                // becomes 14.
                size_t input = size_t(n.bind[k] / 4), component = size_t(n.bind[k] % 4);
                if (inputMap[input] >= 0)
                    n.bind[k] = inputMap[input] * 4 + int32_t(component);
                else
                {
                    // An input maps to -1 just when it was fixed, so this lookup finds an entry
                    // and does not create one.
                    n.p[k] = float(h->fixed[g.inputs[input].uid][component]);
                    n.bind[k] = -1;
                }
            }
            // An image node whose image input was fixed has no picture to read at run time, so it
            // is evaluated as a constant.
            if (n.kind == kNodeImage && n.image < 0)
                n.kind = kNodeConstant;
            linked.nodes.push_back(n);
        }
        for (const PackageOutput& o : g.outputs)
        {
            outputRoot[o.uid] = base + o.node;
            outputGraph[o.uid] = info;
        }
    }
    for (const Shuffled& s : h->shuffled)
    {
        if (!h->selected.count(s.uid) && !h->selected.count(s.sourceUID[0]))
            continue;
        LinkedOutput o;
        o.uid = s.uid;
        o.format = s.format;
        o.mipmapCount = s.mips;
        o.useScaleBias = s.word;
        // ShuffleOutput checked that the four sources are graph outputs, and pushed graphs are not
        // removed, so these lookups find their nodes.
        for (int c = 0; c < 4; ++c)
            o.channels[c] = LinkedChannel{outputRoot[s.sourceUID[c]], s.sourceChannel[c], s.scale[c], s.bias[c]};
        // Size and seed follow the graph behind the red channel, even when other channels come
        // from other graphs.
        const GraphInfo& info = outputGraph[s.sourceUID[0]];
        o.sizeInput = info.sizeInput;
        o.seedInput = info.seedInput;
        o.sizeLog2[0] = info.sizeLog2[0];
        o.sizeLog2[1] = info.sizeLog2[1];
        o.seed = info.seed;
        linked.outputs.push_back(o);
    }
    // From here on the bytes given out by an earlier Link are no longer valid.
    h->linked.clear();
    WriteLinked(linked, h->linked);
    *outBytes = h->linked.data();
    *outSize = h->linked.size();
    return kOk;
}

// --- Runtime ---

int ContextInit(Context** out, void* systemObject, unsigned version, unsigned)
{
    if (!out)
        return kBadArgument;
    if (version != kRuntimeVersion)
        return kBadVersion;
    *out = new Context();
    (*out)->systemObject = systemObject;
    return kOk;
}

int ContextRelease(Context* context)
{
    delete context;
    return kOk;
}

int ContextSetCallback(Context* context, unsigned id, void* function)
{
    if (!context)
        return kBadArgument;
    switch (id)
    {
        case kCallbackOutputComplete: context->outputComplete = reinterpret_cast<OutputCompleteFn>(function); return kOk;
        case kCallbackMemoryNeeded: context->memoryNeeded = reinterpret_cast<MemoryNeededFn>(function); return kOk;
        case kCallbackMalloc: context->allocate = reinterpret_cast<MallocFn>(function); return kOk;
        case kCallbackFree: context->release = reinterpret_cast<FreeFn>(function); return kOk;
        case kCallbackInputImage: context->inputImage = reinterpret_cast<InputImageFn>(function); return kOk;
        // Accepted but not stored; nothing here calls it.
        case kCallbackEmpty: return kOk;
        default: return kBadArgument;
    }
}

void FreeResults(Handle* h)
{
    // Fetched results belong to the caller; the rest the kit frees.
    for (auto& r : h->results)
        if (!r.second.fetched && r.second.record.pixels)
        {
            // Uses the callback set at this moment, so the malloc and free callbacks must be set
            // as a pair before the first Start; otherwise pixels would go back to the wrong
            // allocator.
            if (h->context->release)
                h->context->release(r.second.record.pixels);
            else
                std::free(r.second.record.pixels);
        }
    h->results.clear();
}

int HandleInit(Handle** out, Context* context, const void* bytes, size_t size)
{
    // The linked bytes must start at a multiple of 4.
    if (!out || !context || !bytes || (reinterpret_cast<uintptr_t>(bytes) & 3u) != 0)
        return kBadArgument;
    Linked linked;
    std::string error;
    if (!ReadLinked(bytes, size, linked, error))
        return kBadData;
    Handle* h = new Handle();
    h->context = context;
    h->linked = std::move(linked);
    h->values.assign(h->linked.inputs.size() * 4, 0);
    h->imageRecords.assign(h->linked.inputs.size(), nullptr);
    for (size_t i = 0; i < h->linked.inputs.size(); ++i)
    {
        const PackageInput& in = h->linked.inputs[i];
        for (int c = 0; c < 4; ++c)
        {
            // Defaults are stored as floats. Integer inputs convert them to whole numbers here;
            // the others keep the float's bits, so the words have the same form as those PushInput
            // writes.
            if (IsIntegerType(in.type))
                h->values[i * 4 + size_t(c)] = uint32_t(SaturatedInt(in.value[c]));
            else
                std::memcpy(&h->values[i * 4 + size_t(c)], &in.value[c], 4);
        }
    }
    *out = h;
    return kOk;
}

int HandleRelease(Handle* h)
{
    if (!h)
        return kBadArgument;
    // Must come before the delete, as the results are reached through the handle. Pixels already
    // fetched live on with the caller.
    FreeResults(h);
    delete h;
    return kOk;
}

int PushInput(Handle* h, unsigned flags, unsigned index, int type, const void* value)
{
    if (!h || index >= h->linked.inputs.size())
        return kBadArgument;
    // A hint stores nothing and answers kOk before the type and value are looked at.
    if (flags & kPushHint)
        return kOk;
    const PackageInput& in = h->linked.inputs[index];
    if (type != in.type || !value)
        return kBadArgument;
    if (type == 5)
    {
        h->imageRecords[index] = static_cast<TextureRecord*>(const_cast<void*>(value));
        return kOk;
    }
    int components = ComponentCount(type);
    if (components == 0)
        return kBadArgument;
    // Copies just the type's own components; the remaining words of the four keep what they held.
    std::memcpy(&h->values[size_t(index) * 4], value, size_t(components) * 4);
    return kOk;
}

int PushOutputs(Handle* h, unsigned flags, const unsigned* uids, unsigned count)
{
    if (!h || (count && !uids))
        return kBadArgument;
    if (flags == kOutputsHint)
        return kOk;
    if (flags != kOutputsList)
        return kBadArgument;
    // The whole list is checked before anything is added, so one unknown UID leaves the requests
    // unchanged.
    for (unsigned i = 0; i < count; ++i)
    {
        bool known = false;
        for (const LinkedOutput& o : h->linked.outputs)
            known = known || o.uid == uids[i];
        if (!known)
            return kNotFound;
    }
    for (unsigned i = 0; i < count; ++i)
        if (std::find(h->requested.begin(), h->requested.end(), uids[i]) == h->requested.end())
            h->requested.push_back(uids[i]);
    return kOk;
}

// Clamps, then rounds to nearest: 0.5 gives 128 and 2.0 gives 255. With the arguments in this
// order NaN falls to 0.
uint8_t ToByte(float v)
{
    v = std::min(1.0f, std::max(0.0f, v));
    return uint8_t(v * 255.0f + 0.5f);
}

// Gives the fallback for index -1, the mark Link leaves for a size or seed that is no longer an
// input. Float inputs are cut to whole numbers.
int32_t InputInt(const Handle& h, int input, int component, int32_t fallback)
{
    if (input < 0)
        return fallback;
    uint32_t word = h.values[size_t(input) * 4 + size_t(component)];
    if (IsIntegerType(h.linked.inputs[size_t(input)].type))
        return int32_t(word);
    float f;
    std::memcpy(&f, &word, 4);
    return SaturatedInt(f);
}

// Does the work before it returns, output by output in request order. On kNoMemory it returns
// early: results made so far stay, and the request list is not cleared.
int Start(Handle* h, unsigned flags)
{
    if (!h || flags != 0)
        return kBadArgument;
    Context& cx = *h->context;
    // The image inputs are asked for at the size of the first requested output.
    std::vector<ImageView> images(h->linked.inputs.size());
    size_t needed = 0;
    for (uint32_t uid : h->requested)
        for (const LinkedOutput& o : h->linked.outputs)
            if (o.uid == uid)
            {
                unsigned w = 1u << std::min<int32_t>(kMaxOutputSideLog2, std::max(0, InputInt(*h, o.sizeInput, 0, o.sizeLog2[0])));
                unsigned hh = 1u << std::min<int32_t>(kMaxOutputSideLog2, std::max(0, InputInt(*h, o.sizeInput, 1, o.sizeLog2[1])));
                // Counts a full RGBA8 chain whatever the output's format and mip count. A 4 x 4
                // output counts 64 + 16 + 4 = 84 bytes.
                needed += RGBA8ChainSize(w, hh, FullMipCount(w, hh));
            }
    // The callback is a notice: its outcome is not looked at, and the work goes on either way.
    if (h->budget != 0 && needed > h->budget && cx.memoryNeeded)
        cx.memoryNeeded(h);
    bool asked = false;
    for (uint32_t uid : h->requested)
    {
        size_t outputIndex = 0;
        // The index is needed as well as the UID, because outputComplete is told the index.
        while (outputIndex < h->linked.outputs.size() && h->linked.outputs[outputIndex].uid != uid)
            ++outputIndex;
        if (outputIndex == h->linked.outputs.size())
            continue;
        const LinkedOutput& o = h->linked.outputs[outputIndex];
        int32_t lw = std::min<int32_t>(kMaxOutputSideLog2, std::max(0, InputInt(*h, o.sizeInput, 0, o.sizeLog2[0])));
        int32_t lh = std::min<int32_t>(kMaxOutputSideLog2, std::max(0, InputInt(*h, o.sizeInput, 1, o.sizeLog2[1])));
        unsigned width = 1u << lw, height = 1u << lh;
        // Done once per Start, so later outputs use the same images even when their own size
        // differs.
        if (!asked)
        {
            asked = true;
            for (size_t i = 0; i < h->linked.inputs.size(); ++i)
            {
                if (h->linked.inputs[i].type != 5 || !h->imageRecords[i])
                    continue;
                uint8_t description[24] = {};
                // Writes a little-endian word. The description carries width at byte 12, height at
                // 16 and format at 20; its other bytes stay 0.
                auto put = [&](int at, uint32_t v) {
                    for (int b = 0; b < 4; ++b)
                        description[at + b] = uint8_t(v >> (8 * b));
                };
                put(12, width);
                put(16, height);
                put(20, kFormatRGBA8);
                if (cx.inputImage)
                    cx.inputImage(h, cx.systemObject, unsigned(i), h->imageRecords[i], description);
                // Read after the callback, which may have filled the record in. A record with no
                // pixels, another format or too large a side leaves the view at its default.
                const TextureRecord& r = *h->imageRecords[i];
                if (r.pixels && r.format == kFormatRGBA8 && r.width <= kMaxImageInputSide && r.height <= kMaxImageInputSide)
                    images[i] = ImageView{static_cast<const uint8_t*>(r.pixels), r.width, r.height};
            }
        }
        std::vector<float> rgba;
        EvaluateOutput(h->linked, o, h->values, images, width, height, InputInt(*h, o.seedInput, 0, o.seed), rgba);
        // A count of 0 asks for the full chain, and larger counts are capped: an 8 x 2 output has
        // 4 levels at most, even when 10 are asked for.
        unsigned levels = o.mipmapCount == 0 ? FullMipCount(width, height) : std::min(o.mipmapCount, FullMipCount(width, height));
        std::vector<uint8_t> chain(RGBA8ChainSize(width, height, levels));
        uint8_t* level = chain.data();
        for (size_t i = 0; i < size_t(width) * height * 4; ++i)
            level[i] = ToByte(rgba[i]);
        // Box-filtered levels: each texel averages the 2 x 2 (or 2 x 1) block above it.
        unsigned lwid = width, lhei = height;
        for (unsigned l = 1; l < levels; ++l)
        {
            unsigned nw = std::max(1u, lwid / 2), nh = std::max(1u, lhei / 2);
            // Levels lie end to end in the chain, so the next one starts right after this one's
            // texels.
            uint8_t* next = level + size_t(lwid) * lhei * 4;
            for (unsigned y = 0; y < nh; ++y)
                for (unsigned x = 0; x < nw; ++x)
                    for (int c = 0; c < 4; ++c)
                    {
                        // The clamps matter once a side has shrunk to 1: in a 4 x 1 level y0 and
                        // y1 are both 0, so the two texels are counted twice and the average still
                        // holds.
                        unsigned x0 = std::min(lwid - 1, 2 * x), x1 = std::min(lwid - 1, 2 * x + 1);
                        unsigned y0 = std::min(lhei - 1, 2 * y), y1 = std::min(lhei - 1, 2 * y + 1);
                        unsigned sum = level[(size_t(y0) * lwid + x0) * 4 + size_t(c)] + level[(size_t(y0) * lwid + x1) * 4 + size_t(c)]
                            + level[(size_t(y1) * lwid + x0) * 4 + size_t(c)] + level[(size_t(y1) * lwid + x1) * 4 + size_t(c)];
                        // Adding 2 rounds to nearest: a sum of 10 gives 3, not 2.
                        next[(size_t(y) * nw + x) * 4 + size_t(c)] = uint8_t((sum + 2) / 4);
                    }
            level = next;
            lwid = nw;
            lhei = nh;
        }
        // The chain in the output's format, each level encoded on its own.
        size_t bytes = 0;
        // Must add up the same sizes the encoding loop steps by, or that loop would run past the
        // buffer.
        for (unsigned l = 0; l < levels; ++l)
            bytes += EncodedLevelSize(o.format, std::max(1u, width >> l), std::max(1u, height >> l));
        // Allocated before the stored result is touched, so a failure leaves an earlier result for
        // this UID in place.
        void* pixels = cx.allocate ? cx.allocate(bytes, 16) : std::malloc(bytes);
        if (!pixels)
            return kNoMemory;
        {
            const uint8_t* source = chain.data();
            uint8_t* target = static_cast<uint8_t*>(pixels);
            for (unsigned l = 0; l < levels; ++l)
            {
                const unsigned lw = std::max(1u, width >> l), lh = std::max(1u, height >> l);
                EncodeLevel(o.format, source, lw, lh, target);
                source += size_t(lw) * lh * 4;
                target += EncodedLevelSize(o.format, lw, lh);
            }
        }
        Result& result = h->results[uid];
        // Replaces a result nobody fetched and frees its pixels. Fetched pixels are the caller's
        // and are just dropped from the record.
        if (!result.fetched && result.record.pixels)
            cx.release ? cx.release(result.record.pixels) : std::free(result.record.pixels);
        result.record = TextureRecord();
        result.record.pixels = pixels;
        result.record.width = uint16_t(width);
        result.record.height = uint16_t(height);
        result.record.format = uint8_t(o.format);
        result.record.mipmapCount = uint8_t(levels);
        result.fetched = false;
        // Called once the result is in place, so the callback may fetch it with GetOutput at once.
        // It must not push or flush outputs, because the loop is still walking h->requested.
        if (cx.outputComplete)
            cx.outputComplete(h, unsigned(outputIndex));
    }
    h->requested.clear();
    return kOk;
}

int Flush(Handle* h)
{
    if (!h)
        return kBadArgument;
    // Drops the requests and keeps finished results. There is nothing to wait for, since Start
    // runs to its end before returning.
    h->requested.clear();
    return kOk;
}

int SetResources(Handle* h, unsigned, const uint8_t* record, void*)
{
    if (!h || !record)
        return kBadArgument;
    // The only word read, so the record must be at least 72 bytes long.
    h->budget = ReadU32(record + 68);
    return kOk;
}

// Takes the same index outputComplete reports. Null arguments answer kNotFound, like an index past
// the end.
int GetOutputDesc(Handle* h, unsigned index, OutputDesc* out)
{
    if (!h || !out || index >= h->linked.outputs.size())
        return kNotFound;
    const LinkedOutput& o = h->linked.outputs[index];
    *out = OutputDesc{o.uid, o.format, o.mipmapCount};
    return kOk;
}

int GetInputDesc(Handle* h, unsigned index, InputDesc* out)
{
    if (!h || !out || index >= h->linked.inputs.size())
        return kNotFound;
    // The identifier is read from the handle's own input, so a pointer to its characters ends with
    // the handle.
    const PackageInput& in = h->linked.inputs[index];
    *out = InputDesc{in.uid, in.type, in.identifier.c_str()};
    return kOk;
}

// Hands a result over once: the caller then owns the pixels, and a second call answers kNotFound
// until Start makes the output again.
int GetOutput(Handle* h, unsigned mode, unsigned uid, unsigned count, TextureRecord* out)
{
    if (!h || !out || mode != 2 || count != 1)
        return kBadArgument;
    auto it = h->results.find(uid);
    if (it == h->results.end() || it->second.fetched)
        return kNotFound;
    *out = it->second.record;
    it->second.fetched = true;
    return kOk;
}

// Filled by position, so the order here must match the order of the fields in ProceduralKitOps.
const ProceduralKitOps kOps = {
    &LinkerContextInit, &LinkerContextRelease, &LinkerContextSetCallback, &LinkerHandleInit, &LinkerHandleRelease,
    &PushAssemblyMemory, &ShuffleOutput, &SelectOutputs, &FixInput, &Link,
    &ContextInit, &ContextRelease, &ContextSetCallback, &HandleInit, &HandleRelease, &PushInput, &PushOutputs,
    &Start, &Flush, &SetResources, &GetOutputDesc, &GetInputDesc, &GetOutput,
};
} // namespace

const ProceduralKitOps& GetProceduralKitOps() { return kOps; }

unsigned HandleInputCount(const Handle* h) { return h ? unsigned(h->linked.inputs.size()) : 0; }
unsigned HandleOutputCount(const Handle* h) { return h ? unsigned(h->linked.outputs.size()) : 0; }
void* HandleSystemObject(const Handle* h) { return h ? h->context->systemObject : nullptr; }

void WriteTextureRecord(const TextureRecord& r, uint8_t out[12])
{
    // Bytes 0 to 3 stay 0, as the pixel pointer is not written. Sides are little-endian: a width
    // of 256 is stored as 0, 1.
    std::memset(out, 0, 12);
    out[4] = uint8_t(r.width);
    out[5] = uint8_t(r.width >> 8);
    out[6] = uint8_t(r.height);
    out[7] = uint8_t(r.height >> 8);
    out[8] = r.format;
    out[9] = r.reserved0;
    out[10] = r.mipmapCount;
    out[11] = r.reserved1;
}

void ReadTextureRecord(const uint8_t in[12], TextureRecord& r)
{
    // Resets the whole record first, so its old pixel pointer is lost; a caller that needs it must
    // save it before the call.
    r = TextureRecord();
    r.width = uint16_t(in[4] | in[5] << 8);
    r.height = uint16_t(in[6] | in[7] << 8);
    r.format = in[8];
    r.reserved0 = in[9];
    r.mipmapCount = in[10];
    r.reserved1 = in[11];
}

// One level plus one for each halving of the longer side: 256 x 64 gives 9. A side of 0 or 1 gives
// 1.
unsigned FullMipCount(unsigned width, unsigned height)
{
    unsigned side = std::max(width, height), count = 1;
    while (side > 1)
        side >>= 1, ++count;
    return count;
}

// In bytes, with each side stopping at 1: a 4 x 2 chain of 3 levels takes 32 + 8 + 4 = 44.
size_t RGBA8ChainSize(unsigned width, unsigned height, unsigned levels)
{
    size_t total = 0;
    for (unsigned l = 0; l < levels; ++l)
    {
        total += size_t(std::max(1u, width >> l)) * std::max(1u, height >> l) * 4;
    }
    return total;
}
} // namespace ptk

// Lookup and filling of the fixed-function program caches.
#include "Runtime/Graphics/Device/GLSL/FixedFunctionProgramCacheGLES.h"

#include "Runtime/Graphics/Device/GLES20/StateCacheGLES20.h"
#include "Runtime/Graphics/Device/GLSL/FixedFunctionProgramGLES.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

namespace FixedFunctionProgramCacheDetail
{
// Orders whole programs, and sets the pattern for the vertex and fragment orderings below, which
// compare only the fields their generator reads. Two keys that differ in alphaTest alone are thus
// two programs with two fragment shaders but one vertex shader. A field newly used by a generator
// must join the matching ordering and this one, or keys with different text would share an object.
struct ProgramLess
{
    bool operator()(const FixedFunctionKey& a, const FixedFunctionKey& b) const
    {
        const auto ta = std::tie(a.lightKinds, a.matrixBits, a.cubeBits, a.unitCount, a.lightCount, a.fogMode, a.alphaTest, a.flags);
        const auto tb = std::tie(b.lightKinds, b.matrixBits, b.cubeBits, b.unitCount, b.lightCount, b.fogMode, b.alphaTest, b.flags);
        if (ta != tb)
            return ta < tb;
        // unitCount is equal on both sides by now, so one bound serves both keys. Slots past it
        // are ignored, and the limit of 8 keeps a default key, whose unitCount is 255, inside the
        // arrays.
        for (int i = 0; i < a.unitCount && i < 8; ++i)
        {
            const auto ua = std::tie(a.texGen[i], a.colorCombiners[i], a.alphaCombiners[i]);
            const auto ub = std::tie(b.texGen[i], b.colorCombiners[i], b.alphaCombiners[i]);
            if (ua != ub)
                return ua < ub;
        }
        return false;
    }
};

// Leaves out alphaTest and the combiner words, which the vertex text never reads, so changing a
// combiner does not compile another vertex shader.
struct VertexLess
{
    bool operator()(const FixedFunctionKey& a, const FixedFunctionKey& b) const
    {
        const auto ta = std::tie(a.lightKinds, a.matrixBits, a.cubeBits, a.unitCount, a.lightCount, a.fogMode, a.flags);
        const auto tb = std::tie(b.lightKinds, b.matrixBits, b.cubeBits, b.unitCount, b.lightCount, b.fogMode, b.flags);
        if (ta != tb)
            return ta < tb;
        for (int i = 0; i < a.unitCount && i < 8; ++i)
            if (a.texGen[i] != b.texGen[i])
                return a.texGen[i] < b.texGen[i];
        return false;
    }
};

struct FragmentLess
{
    bool operator()(const FixedFunctionKey& a, const FixedFunctionKey& b) const
    {
        const auto ta = std::tie(a.cubeBits, a.unitCount, a.fogMode, a.alphaTest);
        const auto tb = std::tie(b.cubeBits, b.unitCount, b.fogMode, b.alphaTest);
        if (ta != tb)
            return ta < tb;
        for (int i = 0; i < a.unitCount && i < 8; ++i)
        {
            const auto ua = std::tie(a.texGen[i], a.colorCombiners[i], a.alphaCombiners[i]);
            const auto ub = std::tie(b.texGen[i], b.colorCombiners[i], b.alphaCombiners[i]);
            if (ua != ub)
                return ua < ub;
        }
        return false;
    }
};

// The key's fields, flags last, lie together without padding; equal bytes
// there are an equal key.
constexpr size_t kKeyFieldBytes = offsetof(FixedFunctionKey, flags) + sizeof(FixedFunctionKey::flags);

// Covers 3 * 32 bytes of arrays, two 4-byte words and six single bytes, 110 in all, and stops
// before the tail padding, whose content a copy need not keep. Unused slots are compared too; a
// difference there only costs a map lookup.
inline bool SameKeyFields(const FixedFunctionKey& a, const FixedFunctionKey& b)
{
    return std::memcmp(&a, &b, kKeyFieldBytes) == 0;
}

// The maps own what they hold: programs through unique_ptr, shaders as GL names that have to be
// deleted by hand. One shader may serve several programs.
struct Caches
{
    std::map<FixedFunctionKey, std::unique_ptr<FixedFunctionProgramGLES>, ProgramLess> programs;
    std::map<FixedFunctionKey, GLuint, VertexLess> vertexShaders;
    std::map<FixedFunctionKey, GLuint, FragmentLess> fragmentShaders;
    // The program found last and its key: draws in a row mostly ask for the
    // same one. Null when the programs were let go.
    FixedFunctionKey lastKey;
    // Borrowed from the programs map, so it has to be reset whenever that map is cleared.
    FixedFunctionProgramGLES* lastProgram = nullptr;
};

unsigned g_Generation = 0;

// Keeps the two devices apart because their GLSL text differs for the same key. The statics are
// created on first use and live until the process ends.
Caches& CachesFor(int version)
{
    static Caches es2;
    static Caches es3;
    return version >= 300 ? es3 : es2;
}

} // namespace FixedFunctionProgramCacheDetail

// Tries the last key, then the program map, and only then builds, reusing any shader whose part of
// the key is already known. Building calls GL, so a context must be current. The returned pointer
// stays owned by the cache and is valid until the programs are released or forgotten.
FixedFunctionProgramGLES* FindFixedFunctionProgram(const FixedFunctionKey& key, int version)
{
    using namespace FixedFunctionProgramCacheDetail;
    Caches& caches = CachesFor(version);
    if (caches.lastProgram != nullptr && SameKeyFields(caches.lastKey, key))
        return caches.lastProgram;
    auto found = caches.programs.find(key);
    if (found != caches.programs.end())
    {
        caches.lastKey = key;
        caches.lastProgram = found->second.get();
        return caches.lastProgram;
    }

    GLuint vertex = 0;
    auto v = caches.vertexShaders.find(key);
    if (v != caches.vertexShaders.end())
        vertex = v->second;
    // A stored 0 counts as missing, so when glCreateShader gave no name, the next program that
    // shares this shader asks again.
    if (vertex == 0)
    {
        vertex = glCreateShader(GL_VERTEX_SHADER);
        // The device uploads the built-in matrices as plain uniforms, so the
        // generated programs keep them out of uniform blocks.
        CompileGLSLShader(vertex, kGLSLVertexShader, GenerateFixedFunctionVertexGLSL(key, version, false));
        caches.vertexShaders[key] = vertex;
    }
    GLuint fragment = 0;
    auto f = caches.fragmentShaders.find(key);
    if (f != caches.fragmentShaders.end())
        fragment = f->second;
    if (fragment == 0)
    {
        fragment = glCreateShader(GL_FRAGMENT_SHADER);
        CompileGLSLShader(fragment, kGLSLFragmentShader, GenerateFixedFunctionFragmentGLSL(key, version));
        caches.fragmentShaders[key] = fragment;
    }
    auto program = std::make_unique<FixedFunctionProgramGLES>(vertex, fragment);
    // Taken before the move below, which leaves the local pointer empty.
    FixedFunctionProgramGLES* result = program.get();
    caches.programs[key] = std::move(program);
    caches.lastKey = key;
    caches.lastProgram = result;
    return result;
}

// Deletes the shader objects of both versions, so the context that owns them must be current.
// Every program pointer handed out before becomes invalid.
void ReleaseFixedFunctionPrograms()
{
    using namespace FixedFunctionProgramCacheDetail;
    ++g_Generation;
    // The programs a device chose are gone with them.
    DrawStateChanged();
    for (int version : {200, 300})
    {
        Caches& caches = CachesFor(version);
        caches.lastProgram = nullptr;
        caches.programs.clear();
        for (auto& entry : caches.vertexShaders)
            if (entry.second != 0)
                glDeleteShader(entry.second);
        for (auto& entry : caches.fragmentShaders)
            if (entry.second != 0)
                glDeleteShader(entry.second);
        caches.vertexShaders.clear();
        caches.fragmentShaders.clear();
    }
}

// Drops the same records without deleting any shader, which fits a context that is already gone
// together with its objects. With a live context the shaders would stay allocated and their names
// would be lost.
void ForgetFixedFunctionPrograms()
{
    using namespace FixedFunctionProgramCacheDetail;
    ++g_Generation;
    // The programs a device chose are gone with them.
    DrawStateChanged();
    for (int version : {200, 300})
    {
        Caches& caches = CachesFor(version);
        // Each program has to let go of its GL name before the clear below destroys the object.
        for (auto& entry : caches.programs)
            entry.second->ForgetGLProgram();
        caches.lastProgram = nullptr;
        caches.programs.clear();
        caches.vertexShaders.clear();
        caches.fragmentShaders.clear();
    }
}

// Shaders are added only while a program is being added, so neither shader count exceeds the
// program count.
FixedFunctionCacheSizes GetFixedFunctionCacheSizes(int version)
{
    const auto& caches = FixedFunctionProgramCacheDetail::CachesFor(version);
    return {caches.programs.size(), caches.vertexShaders.size(), caches.fragmentShaders.size()};
}

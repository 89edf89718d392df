// The program binary cache: linked GLSL programs kept as driver binaries in
// files under "<caches folder>/NuvraShaderCache/", so that later runs load
// them instead of compiling. One file per program build, named by a digest
// of the two source texts and of the driver's identity. A file holds the
// binary format word, the binary, and a digest that binds it to its name;
// anything that does not check out, or that the driver will not link, is
// rebuilt from source and stored again.
#pragma once

#include <GLES2/gl2.h>

#include <string>

struct GfxCaps;

// Turns the cache on or off for the detected device and answers the verdict,
// which is also stored in caps.gles.hasBinaryShaderCache. Off for renderers
// known to mishandle binaries ("Immersion", "GC1000"), without the program
// binary entry points (and on ES 2.0 without "GL_OES_get_program_binary"),
// without a binary format, with an empty `cachesFolder`, and when the cache
// folder exists but is not a directory of this user that only it may write.
// Creates the folder (0755) when missing; failing to do so keeps the cache on
// (stores are then skipped). The context must be current.
bool SetupShaderBinaryCache(GfxCaps& caps, const std::string& cachesFolder);

// The cache folder with its trailing "/", or null before any set-up.
const char* GetShaderBinaryCachePath();

// Deletes the cache folder with its contents and creates it again; nothing
// without a set-up.
void ClearShaderBinaryCache();

// The file the build of these sources is kept in.
std::string GetShaderBinaryCacheFile(const std::string& vertex, const std::string& fragment);

// Links `program` from the stored binary of these sources. False when there
// is none, it is malformed or foreign, or the driver does not link it; the
// program may then be built from source as usual.
bool LoadShaderBinary(GLuint program, const std::string& vertex, const std::string& fragment);

// Stores the binary of the linked `program` for these sources, replacing the
// file as a whole. Failures are silent: the cache is an optimisation.
void StoreShaderBinary(GLuint program, const std::string& vertex, const std::string& fragment);

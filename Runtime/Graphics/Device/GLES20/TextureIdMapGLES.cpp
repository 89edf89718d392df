// The process-wide texture ID to GL texture name map.
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"

#include <unordered_map>

namespace TextureIdMapGLESDetail
{
// Keeps the map in a function-local static, built on first use, that all the functions below read
// or change, so an ID resolves to the same name until its entry is replaced or removed.
// GetOrCreateGLTexture alone calls GL.
inline std::unordered_map<int, GLuint>& Map()
{
    static std::unordered_map<int, GLuint> map;
    return map;
}
}

GLuint GetOrCreateGLTexture(int textureID)
{
    auto& map = TextureIdMapGLESDetail::Map();
    auto it = map.find(textureID);
    if (it != map.end())
        return it->second;
    GLuint name = 0;
    glGenTextures(1, &name);
    map.emplace(textureID, name);
    return name;
}

GLuint LookupGLTexture(int textureID)
{
    auto& map = TextureIdMapGLESDetail::Map();
    auto it = map.find(textureID);
    return it == map.end() ? 0 : it->second;
}

void SetGLTexture(int textureID, GLuint name)
{
    // Replacing an entry drops the old name without deleting its GL texture.
    TextureIdMapGLESDetail::Map()[textureID] = name;
}

void RemoveGLTexture(int textureID)
{
    TextureIdMapGLESDetail::Map().erase(textureID);
}

int GetGLTextureMapSize()
{
    return int(TextureIdMapGLESDetail::Map().size());
}

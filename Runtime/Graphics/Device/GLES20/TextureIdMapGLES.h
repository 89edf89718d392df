// Engine texture IDs to GL texture names, shared by the GL ES device, the
// texture upload and the render surfaces. An ID absent from the map has no
// GL texture (name 0). Main thread only.
#pragma once

#include <GLES2/gl2.h>

// The GL name of `textureID`; when absent, glGenTextures makes one and the
// pair is recorded.
GLuint GetOrCreateGLTexture(int textureID);
// The GL name or 0.
GLuint LookupGLTexture(int textureID);
// Records an existing GL texture for `textureID` (replacing an entry).
void SetGLTexture(int textureID, GLuint name);
// Forgets the entry; the GL texture is not deleted.
void RemoveGLTexture(int textureID);
int GetGLTextureMapSize();

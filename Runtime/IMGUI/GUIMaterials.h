// The materials and the clip texture the immediate-mode GUI draws with, each
// made on first use and kept for the process.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Rectf.h"

class Material;
class Texture2D;

// Alpha-blended textures: backgrounds, images and text-editing marks.
Material* GetGUIBlendMaterial();
// Opaque textures (scripts draw with it; the GUI itself does not).
Material* GetGUIBlitMaterial();
// Text.
Material* GetGUITextMaterial();
// 16 x 16, one byte a pixel: opaque inside, transparent on the border.
Texture2D* GetGUIClipTexture();

// 4 x 4 opaque white, uploaded: the cursor, selection and underline marks
// are drawn with it in their colour.
Texture2D* GetGUIMarkTexture();

// The clip-texture matrix for a visible rectangle in the coordinates GUI
// code draws in, and writing it into the device's built-in values.
Matrix4x4f GUIClipTextureMatrix(const Rectf& visible);
void SetGUIClipTextureMatrix(const Rectf& visible);

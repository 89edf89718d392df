// The materials and the clip texture the immediate-mode GUI draws with, each
// made on first use and kept for the process.
#pragma once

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

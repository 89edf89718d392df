// Internal call of NuvraEngine.Cursor: records the choice in the engine's
// cursor (Cursor.h) and hands the current cursor's picture to the player layer,
// which shows it where there is a window.
#include "Runtime/Core/Platform/ScriptPlatformServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Managers/Cursor.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Graphics/Textures/Texture2D.h"

#include <cmath>
#include <vector>

namespace CursorBindingsDetail
{
    // The texture's first level, rows from the top; false when it has no
    // readable pixels.
    bool PictureOf(const Texture2D& texture, const CursorEntry& entry, ScriptCursorImage& image)
    {
        const int width = texture.GetDataWidth(), height = texture.GetDataHeight();
        if (width <= 0 || height <= 0 || !texture.IsReadable())
            return false;
        std::vector<ColorRGBA32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        if (!texture.GetPixels32(0, pixels.data()))
            return false;
        image.width = width;
        image.height = height;
        image.hotSpotX = std::isfinite(entry.hotspotX) ? static_cast<int>(std::lround(std::fmin(std::fmax(entry.hotspotX, 0.0f), width - 1.0f))) : 0;
        image.hotSpotY = std::isfinite(entry.hotspotY) ? static_cast<int>(std::lround(std::fmin(std::fmax(entry.hotspotY, 0.0f), height - 1.0f))) : 0;
        image.rgba.resize(pixels.size() * 4);
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const ColorRGBA32& pixel = pixels[static_cast<size_t>(height - 1 - y) * width + x];
                unsigned char* out = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
                out[0] = pixel.r;
                out[1] = pixel.g;
                out[2] = pixel.b;
                out[3] = pixel.a;
            }
        }
        return true;
    }

    // A destroyed or non-texture object counts as none.
    void Cursor_INTERNAL_CALL_SetCursor(MonoObject* texture, const Vector2f* hotspot, int cursorMode)
    {
        GuardInternalCall([&] {
            Texture2D* resolved = ResolveNativeObject<Texture2D>(texture);
            Cursor& cursor = Cursor::Get();
            if (resolved != nullptr)
                cursor.SetCursor(resolved->GetInstanceID(), resolved->GetTextureID(), hotspot->x, hotspot->y, cursorMode);
            else
                cursor.SetCursor(0, 0, hotspot->x, hotspot->y, cursorMode);
            ScriptCursorImage image;
            const bool picture = resolved != nullptr && PictureOf(*resolved, cursor.GetCurrent(), image);
            GetScriptPlatformServices().ShowCursor(picture ? &image : nullptr);
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Cursor::INTERNAL_CALL_SetCursor", Cursor_INTERNAL_CALL_SetCursor),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}

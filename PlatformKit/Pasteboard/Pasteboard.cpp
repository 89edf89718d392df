/*
 * Keeps one process-wide text under a lock and mirrors it to the desktop clipboard while SDL's
 * video is running; a read prefers the clipboard and falls back to the kept text.
 */
#include "PlatformKit/Pasteboard/Pasteboard.h"

#include <SDL.h>

#include <mutex>

namespace PasteboardDetail
{
    std::mutex g_Lock;
    std::string g_Text;

    bool HasDesktopClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}

std::string Pasteboard::GetString()
{
    using namespace PasteboardDetail;
    std::lock_guard<std::mutex> lock(g_Lock);
    if (HasDesktopClipboard())
    {
        char* text = SDL_GetClipboardText();
        if (text != nullptr)
        {
            // SDL allocated the buffer, so it is copied before SDL_free.
            std::string copy(text);
            SDL_free(text);
            return copy;
        }
    }
    return g_Text;
}

void Pasteboard::SetString(const std::string& text)
{
    using namespace PasteboardDetail;
    std::lock_guard<std::mutex> lock(g_Lock);
    g_Text = text;
    if (HasDesktopClipboard())
        SDL_SetClipboardText(text.c_str());
}

// The general pasteboard: the text the user copied, shared with other
// programs where there is a desktop. In a window (SDL's video running) it is
// the desktop's clipboard; without one, text is kept in memory for this
// process only, so copy and paste still work headless.
#pragma once

#include <string>

namespace Pasteboard
{
    // UTF-8; "" when the pasteboard holds no text.
    std::string GetString();
    void SetString(const std::string& text);
}

#include "Runtime/Core/Settings/KeyNames.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace
{
    struct KeyNameTables
    {
        std::map<int, std::string> namesByCode;
        std::map<std::string, int> codesByName;
    };

    void FillKeyNames(std::map<int, std::string>& names)
    {
        static const struct { int code; const char* name; } kNamed[] = {
            { 8, "backspace" }, { 9, "tab" }, { 12, "clear" }, { 13, "return" }, { 19, "pause" },
            { 27, "escape" }, { 32, "space" }, { 127, "delete" },
            { 266, "[.]" }, { 267, "[/]" }, { 268, "[*]" }, { 269, "[-]" }, { 270, "[+]" },
            { 271, "enter" }, { 272, "equals" }, { 273, "up" }, { 274, "down" }, { 275, "right" },
            { 276, "left" }, { 277, "insert" }, { 278, "home" }, { 279, "end" }, { 280, "page up" },
            { 281, "page down" },
        };
        for (const auto& entry : kNamed)
            names[entry.code] = entry.name;
        // The printable characters of their own code, lower-case letters only.
        for (int code = 33; code <= 64; ++code)
        {
            if (code != 37)
                names[code] = std::string(1, static_cast<char>(code));
        }
        for (int code = 91; code <= 122; ++code)
            names[code] = std::string(1, static_cast<char>(code));
        char buffer[64];
        for (int n = 0; n <= 95; ++n)
        {
            std::snprintf(buffer, sizeof(buffer), "world %d", n);
            names[160 + n] = buffer;
        }
        for (int n = 0; n <= 9; ++n)
        {
            std::snprintf(buffer, sizeof(buffer), "[%d]", n);
            names[256 + n] = buffer;
        }
        for (int n = 1; n <= 15; ++n)
        {
            std::snprintf(buffer, sizeof(buffer), "f%d", n);
            names[281 + n] = buffer;
        }
        static const char* const kModifiers[] = {
            "numlock", "caps lock", "scroll lock", "right shift", "left shift", "right ctrl", "left ctrl",
            "right alt", "left alt", "right cmd", "left cmd", "left super", "right super", "alt gr", "compose",
            "help", "print screen", "sys req", "break", "menu", "power", "euro", "undo",
        };
        for (int i = 0; i < static_cast<int>(sizeof(kModifiers) / sizeof(kModifiers[0])); ++i)
            names[300 + i] = kModifiers[i];
        for (int n = 0; n <= 6; ++n)
        {
            std::snprintf(buffer, sizeof(buffer), "mouse %d", n);
            names[323 + n] = buffer;
        }
        for (int joystick = 0; joystick <= 11; ++joystick)
        {
            for (int button = 0; button < 20; ++button)
            {
                if (joystick == 0)
                    std::snprintf(buffer, sizeof(buffer), "joystick button %d", button);
                else
                    std::snprintf(buffer, sizeof(buffer), "joystick %d button %d", joystick, button);
                names[330 + 20 * joystick + button] = buffer;
            }
        }
    }

    // Built on first use and kept for the whole process, so no caller can
    // see tables that clean-up already freed.
    const KeyNameTables& GetKeyNameTables()
    {
        static KeyNameTables s_Tables;
        static std::once_flag s_Built;
        std::call_once(s_Built, [] {
            FillKeyNames(s_Tables.namesByCode);
            for (const auto& [code, name] : s_Tables.namesByCode)
                s_Tables.codesByName[name] = code;
        });
        return s_Tables;
    }
}

void BuildKeyNameTables()
{
    GetKeyNameTables();
}

int StringToKeyCode(const std::string& name)
{
    const KeyNameTables& tables = GetKeyNameTables();
    auto found = tables.codesByName.find(name);
    return found == tables.codesByName.end() ? 0 : found->second;
}

const std::string& KeyCodeToString(int code)
{
    static const std::string s_Empty;
    const KeyNameTables& tables = GetKeyNameTables();
    auto found = tables.namesByCode.find(code);
    return found == tables.namesByCode.end() ? s_Empty : found->second;
}

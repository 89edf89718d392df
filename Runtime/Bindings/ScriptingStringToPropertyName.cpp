// Managed string to shader property ID (see ScriptingStringToPropertyName.h).
#include "Runtime/Bindings/ScriptingStringToPropertyName.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"

#include <mono/utils/mono-publib.h>

int ScriptingStringToPropertyName(MonoString* text)
{
    if (text == nullptr)
        return -1;
    const int length = mono_string_length(text);
    if (length <= 255)
    {
        const mono_unichar2* units = mono_string_chars(text);
        char buffer[256];
        int i = 0;
        while (i < length && units[i] < 128)
        {
            buffer[i] = static_cast<char>(units[i]);
            ++i;
        }
        if (i == length)
        {
            buffer[length] = '\0';
            return FastPropertyName::Intern(buffer);
        }
    }
    char* utf8 = mono_string_to_utf8(text);
    const int id = FastPropertyName::Intern(utf8 != nullptr ? utf8 : "");
    mono_free(utf8);
    return id;
}

// Managed string to shader property ID (see ScriptingStringToPropertyName.h).
#include "Runtime/Bindings/ScriptingStringToPropertyName.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Mono/ScriptingGlue.h"

// Text of up to 255 ASCII code units reaches the interner through a stack buffer; longer or
// non-ASCII text takes the way through a std::string.
int ScriptingStringToPropertyName(MonoString* text)
{
    if (text == nullptr)
        return -1;
    const size_t length = static_cast<size_t>(mono_string_length(text));
    const uint16_t* units = reinterpret_cast<const uint16_t*>(mono_string_chars(text));
    if (length <= 255 && IsASCIIUTF16(units, length))
    {
        // 255 units plus the terminator fill the buffer exactly, so the length limit and this size
        // must change together.
        char buffer[256];
        CopyASCIIUTF16(units, length, buffer);
        buffer[length] = '\0';
        return FastPropertyName::Intern(buffer);
    }
    return FastPropertyName::Intern(ScriptingStringToStdString(text).c_str());
}

// Internal calls of NuvraEngine.TextGenerator: the native record it owns,
// populating it and copying its vertices, characters and lines out into the
// script's lists or new arrays.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/ScriptTextGenerator.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace TextGeneratorBindingsDetail
{
    ScriptTextGenerator* Self(MonoObject* self) { return GetNativeStructure<ScriptTextGenerator>(self); }

    uint8_t ToByte(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

    void TextGenerator_Init(MonoObject* self)
    {
        GuardInternalCall([&] { SetNativeStructurePointer(self, new ScriptTextGenerator()); });
    }

    // The pointer is cleared once freed, so a second call frees nothing.
    void TextGenerator_Dispose_cpp(MonoObject* self)
    {
        GuardInternalCall([&] {
            auto* generator = static_cast<ScriptTextGenerator*>(ReadNativeStructurePointer(self));
            if (generator == nullptr)
                return;
            SetNativeStructurePointer(self, nullptr);
            delete generator;
        });
    }

    MonoBoolean TextGenerator_INTERNAL_CALL_Populate_Internal_cpp(MonoObject* self, MonoString* text, MonoObject* font,
        const ColorRGBA* color, int fontSize, float lineSpacing, int fontStyle, MonoBoolean richText,
        MonoBoolean bestFit, int minSize, int maxSize, int verticalOverflow, int horizontalOverflow,
        MonoBoolean updateBounds, int anchor, float extentsX, float extentsY, float pivotX, float pivotY,
        MonoBoolean generateOutOfBounds)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ScriptTextGenerator* generator = Self(self);
            if (generator == nullptr)
                return false;
            ScriptTextGeneratorSettings settings;
            settings.color = ColorRGBA32(ToByte(color->r), ToByte(color->g), ToByte(color->b), ToByte(color->a));
            settings.fontSize = fontSize;
            settings.lineSpacing = lineSpacing;
            settings.fontStyle = fontStyle;
            settings.richText = richText != 0;
            settings.bestFit = bestFit != 0;
            settings.minSize = minSize;
            settings.maxSize = maxSize;
            settings.verticalOverflow = verticalOverflow;
            settings.horizontalOverflow = horizontalOverflow;
            settings.updateBounds = updateBounds != 0;
            settings.anchor = anchor;
            settings.extents = Vector2f(extentsX, extentsY);
            settings.pivot = Vector2f(pivotX, pivotY);
            settings.generateOutOfBounds = generateOutOfBounds != 0;
            PopulateScriptTextGenerator(*generator, text != nullptr ? ScriptingStringToStdString(text) : std::string(),
                ResolveNativeObject<Font>(font), settings);
            return generator->populated;
        });
    }

    void TextGenerator_INTERNAL_get_rectExtents(MonoObject* self, Rectf* out)
    {
        GuardInternalCall([&] {
            if (ScriptTextGenerator* generator = Self(self))
                *out = Rectf{0.0f, 0.0f, generator->extentsWidth, generator->extentsHeight};
        });
    }

    template<class Record>
    const std::vector<Record>& ListOf(const ScriptTextGenerator& generator);
    template<> const std::vector<TextVertex>& ListOf(const ScriptTextGenerator& g) { return g.vertices; }
    template<> const std::vector<ScriptCharacterInfo>& ListOf(const ScriptTextGenerator& g) { return g.characters; }
    template<> const std::vector<ScriptLineInfo>& ListOf(const ScriptTextGenerator& g) { return g.lines; }

    // What the script sees: nothing before a successful populate; vertices
    // up to the count written.
    template<class Record>
    size_t CountOf(const ScriptTextGenerator& generator)
    {
        if (!generator.populated)
            return 0;
        if constexpr (std::is_same_v<Record, TextVertex>)
            return size_t(generator.vertexCount);
        return ListOf<Record>(generator).size();
    }

    template<class Record>
    int Count(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            ScriptTextGenerator* generator = Self(self);
            return generator != nullptr ? int(CountOf<Record>(*generator)) : 0;
        });
    }

    template<class Record>
    const char* ElementClassName()
    {
        if constexpr (std::is_same_v<Record, TextVertex>)
            return "UIVertex";
        else if constexpr (std::is_same_v<Record, ScriptCharacterInfo>)
            return "UICharInfo";
        else
            return "UILineInfo";
    }

    template<class Record>
    MonoArray* NewArrayOf(const ScriptTextGenerator& generator)
    {
        const size_t count = CountOf<Record>(generator);
        MonoArray* array = CreateScriptingArray(GetEngineScriptingClass(ElementClassName<Record>()), count);
        if (count != 0)
            std::memcpy(GetScriptingArrayElementPtr<Record>(array, 0), ListOf<Record>(generator).data(),
                count * sizeof(Record));
        return array;
    }

    template<class Record>
    MonoArray* GetArray(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            ScriptTextGenerator* generator = Self(self);
            return generator != nullptr ? NewArrayOf<Record>(*generator) : nullptr;
        });
    }

    // Fills a System.Collections.Generic.List of the record type in place: a
    // backing array long enough is kept, else replaced by one of exactly the
    // needed length; then the count is set and the version advanced.
    template<class Record>
    void FillList(MonoObject* self, MonoObject* list)
    {
        GuardInternalCall([&] {
            if (list == nullptr)
            {
                RaiseArgumentException("The results list cannot be null");
                return;
            }
            ScriptTextGenerator* generator = Self(self);
            if (generator == nullptr)
                return;
            MonoClass* klass = mono_object_get_class(list);
            MonoClassField* items = mono_class_get_field_from_name(klass, "_items");
            MonoClassField* size = mono_class_get_field_from_name(klass, "_size");
            MonoClassField* version = mono_class_get_field_from_name(klass, "_version");
            if (items == nullptr || size == nullptr || version == nullptr)
            {
                RaiseArgumentException("The results list is no list");
                return;
            }
            const size_t count = CountOf<Record>(*generator);
            MonoArray* array = nullptr;
            mono_field_get_value(list, items, &array);
            if (array == nullptr || GetScriptingArrayLength(array) < count)
            {
                array = NewArrayOf<Record>(*generator);
                mono_field_set_value(list, items, array);
            }
            else if (count != 0)
                std::memcpy(GetScriptingArrayElementPtr<Record>(array, 0), ListOf<Record>(*generator).data(),
                    count * sizeof(Record));
            int listSize = int(count);
            mono_field_set_value(list, size, &listSize);
            int listVersion = 0;
            mono_field_get_value(list, version, &listVersion);
            ++listVersion;
            mono_field_set_value(list, version, &listVersion);
        });
    }

    int TextGenerator_get_fontSizeUsedForBestFit(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            ScriptTextGenerator* generator = Self(self);
            return generator != nullptr ? generator->fontSizeUsedForBestFit : 0;
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.TextGenerator::Init", TextGenerator_Init),
        NUVRA_BINDING("NuvraEngine.TextGenerator::Dispose_cpp", TextGenerator_Dispose_cpp),
        NUVRA_BINDING("NuvraEngine.TextGenerator::INTERNAL_CALL_Populate_Internal_cpp",
            TextGenerator_INTERNAL_CALL_Populate_Internal_cpp),
        NUVRA_BINDING("NuvraEngine.TextGenerator::INTERNAL_get_rectExtents", TextGenerator_INTERNAL_get_rectExtents),
        NUVRA_BINDING("NuvraEngine.TextGenerator::get_vertexCount", Count<TextVertex>),
        NUVRA_BINDING("NuvraEngine.TextGenerator::get_characterCount", Count<ScriptCharacterInfo>),
        NUVRA_BINDING("NuvraEngine.TextGenerator::get_lineCount", Count<ScriptLineInfo>),
        NUVRA_BINDING("NuvraEngine.TextGenerator::GetVerticesInternal", FillList<TextVertex>),
        NUVRA_BINDING("NuvraEngine.TextGenerator::GetCharactersInternal", FillList<ScriptCharacterInfo>),
        NUVRA_BINDING("NuvraEngine.TextGenerator::GetLinesInternal", FillList<ScriptLineInfo>),
        NUVRA_BINDING("NuvraEngine.TextGenerator::GetVerticesArray", GetArray<TextVertex>),
        NUVRA_BINDING("NuvraEngine.TextGenerator::GetCharactersArray", GetArray<ScriptCharacterInfo>),
        NUVRA_BINDING("NuvraEngine.TextGenerator::GetLinesArray", GetArray<ScriptLineInfo>),
        NUVRA_BINDING("NuvraEngine.TextGenerator::get_fontSizeUsedForBestFit", TextGenerator_get_fontSizeUsedForBestFit),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}

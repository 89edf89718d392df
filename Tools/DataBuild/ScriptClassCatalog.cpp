// Reflection over the built script assemblies through the hosted runtime.
#include "Tools/DataBuild/ScriptClassCatalog.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Cache/BlockMemoryCacheWriter.h"
#include "Runtime/Core/Transfer/BinaryWriteTransfer.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptFieldSerialization.h"

#include <mono/metadata/attrdefs.h>
#include <mono/metadata/blob.h>
#include <mono/metadata/opcodes.h>
#include <mono/metadata/row-indexes.h>
#include <mono/metadata/tokentype.h>

#include <cstring>
#include <filesystem>

// Compares plain names without their namespaces, and a class counts as deriving from itself. For a
// behaviour the list of bases ends with MonoBehaviour, so a class above that one does not match.
bool ScriptClassInfo::DerivesFrom(const std::string& base) const
{
    if (name == base)
        return true;
    for (const std::string& each : bases)
    {
        if (each == base)
            return true;
    }
    return false;
}

// The result points into fields and is valid until that vector changes. Classes without a stored
// layout have no fields here, so they give null for any name.
const ScriptStoredField* ScriptClassInfo::FindField(const std::string& field) const
{
    for (const ScriptStoredField& each : fields)
    {
        if (each.name == field)
            return &each;
    }
    return nullptr;
}

namespace ScriptClassCatalogDetail
{
    // "PPtr<$Name>" or "PPtr<Name>": the class; else empty.
    std::string ReferencedClass(const std::string& type)
    {
        // An empty type already differs from the prefix, so back() is not reached on an empty
        // string.
        if (type.compare(0, 5, "PPtr<") != 0 || type.back() != '>')
            return std::string();
        // The length drops the five characters of "PPtr<" and the closing bracket: "PPtr<$Door>"
        // has 11 characters, so 5 are kept, "$Door", and the next step leaves "Door".
        std::string inner = type.substr(5, type.size() - 6);
        if (!inner.empty() && inner[0] == '$')
            inner.erase(0, 1);
        return inner;
    }

    // Describes one child of the layout's root. For an array the type name stays that of the
    // container, while the referenced class is that of the element, so a list of PPtr<$Door>
    // reports "Door".
    ScriptStoredField DescribeNode(const TypeTree& node)
    {
        ScriptStoredField field;
        field.name = node.m_Name.c_str();
        field.typeName = node.m_Type.c_str();
        field.referencedClass = ReferencedClass(field.typeName);
        // T[] and List<T> are a "vector"-style node over an "Array" whose
        // "data" child is one element.
        if (!node.m_Children.empty() && node.m_Children.front().m_IsArray)
        {
            const TypeTree& array = node.m_Children.front();
            // The two children are the element count and one element; back() is the element.
            if (array.m_Children.size() == 2)
            {
                field.isArray = true;
                field.referencedClass = ReferencedClass(array.m_Children.back().m_Type.c_str());
            }
        }
        return field;
    }

    // The field named name of klass or of a class it derives from.
    MonoClassField* FindManagedField(MonoClass* klass, const char* name)
    {
        // The search starts at the most derived class, so a field that hides a base's field of the
        // same name is the one found.
        for (; klass != nullptr; klass = mono_class_get_parent(klass))
        {
            if (MonoClassField* field = mono_class_get_field_from_name(klass, name))
                return field;
        }
        return nullptr;
    }

    // The members of an enum class, name and value, as declared.
    void ReadEnumMembers(MonoClass* enumClass, std::vector<std::pair<std::string, long long>>& out)
    {
        // mono_class_get_fields keeps its place in this iterator; it has to start as null, and the
        // call returns null after the last field.
        void* iterator = nullptr;
        while (MonoClassField* member = mono_class_get_fields(enumClass, &iterator))
        {
            // An enum class also has an instance field that holds its value; the literal flag
            // keeps that one out of the list.
            if ((mono_field_get_flags(member) & MONO_FIELD_ATTR_LITERAL) == 0)
                continue;
            MonoObject* boxed = mono_field_get_value_object(mono_domain_get(), member, nullptr);
            if (boxed == nullptr)
                continue;
            const void* bytes = mono_object_unbox(boxed);
            long long value = 0;
            // The box holds a value of the enum's own width, so it must be read at that width: a
            // byte enum read as four bytes would take in bytes that are not its value. Signedness
            // matters too, since the byte 0xFF is -1 for I1 and 255 for U1. A U8 value above the
            // signed range comes out negative.
            switch (mono_type_get_type(mono_class_enum_basetype(enumClass)))
            {
            case MONO_TYPE_I1: value = *static_cast<const int8_t*>(bytes); break;
            case MONO_TYPE_U1: value = *static_cast<const uint8_t*>(bytes); break;
            case MONO_TYPE_I2: value = *static_cast<const int16_t*>(bytes); break;
            case MONO_TYPE_U2: value = *static_cast<const uint16_t*>(bytes); break;
            case MONO_TYPE_U4: value = *static_cast<const uint32_t*>(bytes); break;
            case MONO_TYPE_I8: case MONO_TYPE_U8: value = *static_cast<const int64_t*>(bytes); break;
            default: value = *static_cast<const int32_t*>(bytes); break;
            }
            out.emplace_back(mono_field_get_name(member), value);
        }
    }

    // The stored layout and the defaults of a fresh instance of klass.
    bool DescribeLayout(MonoClass* klass, ScriptClassInfo& info, std::string& error)
    {
        // The object is constructed and not merely allocated, so that the values its constructor
        // and field initialisers set become the stored defaults.
        MonoObject* instance = ScriptFieldAccess::CreateConstructed(klass);
        if (instance == nullptr)
        {
            error = "script class '" + info.name + "' cannot be constructed by the runtime";
            return false;
        }
        // The collector moves objects: pin the instance while its fields are read.
        const uint32_t handle = mono_gchandle_new(instance, true);
        auto layout = std::make_shared<ScriptFieldLayout>();
        layout->nodes = std::make_shared<TypeTree>();
        {
            // First of two passes over the same instance: this one records the shape of the fields
            // as a tree, the next writes their values as bytes. Both go through
            // TransferScriptFields with the same class, so the bytes in defaults can be read by
            // following nodes. A change to one pass must be made to the other.
            TypeTreeTransfer transfer(*layout->nodes, kNoTransferFlags, nullptr, 0);
            // TransferScriptFields is given no node of its own, so the root is opened by hand and
            // has to be closed again after the fields.
            transfer.OpenNode("Base", "Base", nullptr, kNoMetaFlags);
            TransferScriptFields(transfer, instance, klass, nullptr);
            transfer.CloseNode();
        }
        BlockMemoryCacheWriter sink(kMemSerialization);
        BinaryWriteTransfer write(kNoTransferFlags);
        write.GetCursor().InitWrite(sink);
        TransferScriptFields(write, instance, klass, nullptr);
        // Writing has to be completed before the sink is copied, or the defaults could lack bytes
        // that the cursor still holds.
        write.GetCursor().CompleteWriting();
        sink.CopyTo(layout->defaults);
        // Released only after both passes, as each reads fields through the raw instance pointer;
        // nothing below touches the instance.
        mono_gchandle_free(handle);

        // The root is the "Base" node opened above; its children are the fields.
        for (const TypeTree& node : layout->nodes->m_Children)
        {
            info.fields.push_back(DescribeNode(node));
            // The tree does not carry the names of enum members, so the managed field is looked up
            // by the node's name. A node without such a field is kept, with no enum members.
            MonoClassField* managed = FindManagedField(klass, node.m_Name.c_str());
            MonoClass* type = managed != nullptr ? mono_class_from_mono_type(mono_field_get_type(managed)) : nullptr;
            // Tests the declared type itself, so an array or list of an enum gets no members.
            // back() is the field pushed just above.
            if (type != nullptr && mono_class_is_enum(type))
                ReadEnumMembers(type, info.fields.back().enumMembers);
        }
        info.layout = layout;
        return true;
    }

    // Records the string constants that klass itself declares, whatever their access; those of its
    // bases belong to the entries of the bases. A null constant is stored as an empty string.
    void ReadStringConstants(MonoClass* klass, ScriptClassInfo& info)
    {
        MonoClass* stringClass = mono_get_string_class();
        void* iterator = nullptr;
        while (MonoClassField* field = mono_class_get_fields(klass, &iterator))
        {
            const uint32_t flags = mono_field_get_flags(field);
            // The literal flag selects const fields. A static readonly string is not a literal,
            // and reading it would run the class's initialiser, which reading a constant does not
            // need.
            if ((flags & MONO_FIELD_ATTR_LITERAL) == 0 || mono_class_from_mono_type(mono_field_get_type(field)) != stringClass)
                continue;
            MonoObject* value = mono_field_get_value_object(mono_domain_get(), field, nullptr);
            info.stringConstants.emplace_back(mono_field_get_name(field),
                value != nullptr ? ManagedStringToUTF8(reinterpret_cast<MonoString*>(value)) : std::string());
        }
    }

    // The length test comes first because text + n - m would otherwise point before the start of
    // text. A text equal to the suffix counts as ending with it.
    bool EndsWith(const char* text, const char* suffix)
    {
        const size_t n = std::strlen(text), m = std::strlen(suffix);
        return n >= m && std::strcmp(text + n - m, suffix) == 0;
    }

    // A static field's value through reflection, so that an initialiser
    // that throws is an error of the build and not the end of the process.
    bool ReadStaticValue(MonoClass* klass, MonoClassField* field, MonoObject*& value, std::string& error)
    {
        value = nullptr;
        // The field is wrapped in its managed reflection object, whose GetValue is then called
        // through mono_runtime_invoke. That call hands an exception back through its last
        // argument, where it can be turned into a message.
        MonoReflectionField* reflected = mono_field_get_object(mono_domain_get(), klass, field);
        MonoMethod* getter = reflected != nullptr ?
            mono_class_get_method_from_name(mono_object_get_class(reinterpret_cast<MonoObject*>(reflected)), "GetValue", 1) :
            nullptr;
        if (getter == nullptr)
        {
            error = "the runtime cannot read the static field";
            return false;
        }
        // GetValue takes the object to read from; a static field has none, so null is passed.
        void* arguments[1] = { nullptr };
        MonoObject* exception = nullptr;
        value = mono_runtime_invoke(getter, reflected, arguments, &exception);
        if (exception != nullptr)
        {
            MonoString* text = mono_object_to_string(exception, nullptr);
            error = "its class did not initialise: " + (text != nullptr ? ManagedStringToUTF8(text) : std::string("(no text)"));
            // After an exception the result of the call means nothing, so the caller gets null
            // along with the failure.
            value = nullptr;
            return false;
        }
        return true;
    }

    // The static read-only tables the build reads (see ScriptClassInfo).
    bool ReadStaticTables(MonoClass* klass, ScriptClassInfo& info, std::string& error)
    {
        MonoClass* stringClass = mono_get_string_class();
        void* iterator = nullptr;
        while (MonoClassField* field = mono_class_get_fields(klass, &iterator))
        {
            const uint32_t flags = mono_field_get_flags(field);
            const char* name = mono_field_get_name(field);
            // Both flags are required: constants lack the init-only flag, and a plain static field
            // could change after it is read.
            if ((flags & MONO_FIELD_ATTR_STATIC) == 0 || (flags & MONO_FIELD_ATTR_INIT_ONLY) == 0)
                continue;
            MonoType* type = mono_field_get_type(field);
            if (mono_type_get_type(type) != MONO_TYPE_SZARRAY)
                continue;
            MonoClass* element = mono_class_get_element_class(mono_class_from_mono_type(type));
            // The end of the field's name decides what is read. An array of strings under any
            // other name is passed over without an error.
            const bool strings = element == stringClass && (EndsWith(name, "Bundles") || EndsWith(name, "DistinctTextKeys"));
            // The element class is matched by its plain name, without the namespace.
            const bool colours = std::strcmp(mono_class_get_name(element), "Color32") == 0 && EndsWith(name, "Colors");
            if (!strings && !colours)
                continue;
            // Reading the value may run the class's static initialiser, so it comes after all the
            // filters: a class without a matching table is not initialised by this step.
            MonoObject* value = nullptr;
            if (!ReadStaticValue(klass, field, value, error))
            {
                error = "class '" + info.name + "' field '" + name + "': " + error;
                return false;
            }
            MonoArray* array = reinterpret_cast<MonoArray*>(value);
            // A field left null still gets its entry, with an empty table, so a reader can tell it
            // from a field that does not exist.
            const size_t length = array != nullptr ? mono_array_length(array) : 0;
            if (strings)
            {
                std::vector<std::string> texts;
                for (size_t i = 0; i < length; ++i)
                {
                    MonoString* text = mono_array_get(array, MonoString*, i);
                    texts.push_back(text != nullptr ? ManagedStringToUTF8(text) : std::string());
                }
                // Both suffixes select string arrays; this one has its own list, so its tables do
                // not appear among the ordinary ones.
                if (EndsWith(name, "DistinctTextKeys"))
                    info.distinctTextTables.emplace_back(name, std::move(texts));
                else
                    info.stringTables.emplace_back(name, std::move(texts));
            }
            else
            {
                std::vector<uint32_t> rgba;
                for (size_t i = 0; i < length; ++i)
                {
                    // The 4 is the size of one element in bytes, which the runtime uses to find
                    // element i; it has to match the managed struct.
                    const uint8_t* c = reinterpret_cast<const uint8_t*>(mono_array_addr_with_size(array, 4, i));
                    // The first byte goes to the top: the bytes 255, 128, 0, 255 give 0xFF8000FF.
                    // Each is widened before its shift so that a value of 128 or more does not
                    // reach the sign bit of an int.
                    rgba.push_back(uint32_t(c[0]) << 24 | uint32_t(c[1]) << 16 | uint32_t(c[2]) << 8 | c[3]);
                }
                info.colorTables.emplace_back(name, std::move(rgba));
            }
        }
        return true;
    }
}

namespace ScriptClassCatalogDetail
{
    // The operand bytes that follow an opcode; a switch's count of targets
    // is read from the code. False when the operand runs past end.
    bool SkipOperand(int kind, const mono_byte*& ip, const mono_byte* end)
    {
        size_t size = 0;
        switch (kind)
        {
        // A wrong size here would make the rest of the method decode from the middle of an
        // operand, so each kind listed has to match the width that the instruction set gives it.
        case MonoInlineNone: size = 0; break;
        case MonoShortInlineVar:
        case MonoShortInlineBrTarget:
        case MonoShortInlineI: size = 1; break;
        case MonoInlineVar: size = 2; break;
        case MonoInlineR:
        case MonoInlineI8: size = 8; break;
        // The operand is a 4-byte count followed by that many 4-byte targets, so a switch over 3
        // cases takes 4 + 3 * 4 = 16 bytes.
        case MonoInlineSwitch:
        {
            if (end - ip < 4)
                return false;
            const uint32_t count = uint32_t(ip[0]) | uint32_t(ip[1]) << 8 | uint32_t(ip[2]) << 16 | uint32_t(ip[3]) << 24;
            // The room left is divided instead of the count multiplied, so a huge count cannot
            // overflow. With 20 bytes left, (20 - 4) / 4 allows at most 4 targets.
            if (count > static_cast<uint32_t>((end - ip - 4) / 4))
                return false;
            size = 4 + size_t(count) * 4;
            break;
        }
        // The remaining kinds, such as metadata tokens, 32-bit integers, 32-bit floats and long
        // branch targets, take four bytes.
        default: size = 4; break;
        }
        // ip moves only when the whole operand fits, so it never passes end.
        if (static_cast<size_t>(end - ip) < size)
            return false;
        ip += size;
        return true;
    }

    // The class a generic instantiation's blob gives as its first type
    // argument, when it names a class or struct of the image or one it
    // refers to; null for a type parameter or any other form.
    MonoClass* FirstTypeArgument(MonoImage* image, uint32_t methodSpecRow)
    {
        // Rows in a token count from 1 and 0 means none, while mono_metadata_decode_row counts
        // from 0; hence the test against 0 and the row - 1 below.
        const MonoTableInfo* table = mono_image_get_table_info(image, MONO_TABLE_METHODSPEC);
        if (table == nullptr || methodSpecRow == 0 || methodSpecRow > static_cast<uint32_t>(mono_table_info_get_rows(table)))
            return nullptr;
        uint32_t columns[MONO_METHODSPEC_SIZE];
        mono_metadata_decode_row(table, static_cast<int>(methodSpecRow - 1), columns, MONO_METHODSPEC_SIZE);
        const char* blob = mono_metadata_blob_heap(image, columns[MONO_METHODSPEC_SIGNATURE]);
        const char* at = blob;
        // A blob begins with its own length; this call steps over it to the first byte of the
        // signature.
        mono_metadata_decode_blob_size(at, &at);
        // GENERICINST, the argument count, then the first argument's type.
        if (static_cast<unsigned char>(*at++) != 0x0A || mono_metadata_decode_value(at, &at) == 0)
            return nullptr;
        const unsigned char element = static_cast<unsigned char>(*at++);
        // Built-in types such as int and string have element codes of their own with no token
        // after them, so a call like Get<string>() gives null.
        if (element != MONO_TYPE_CLASS && element != MONO_TYPE_VALUETYPE)
            return nullptr;
        // The token is packed: the low two bits choose the table and the rest is the row. A value
        // of 73 gives 73 & 3 = 1, a type reference, and 73 >> 2 = 18, its row.
        const uint32_t coded = mono_metadata_decode_value(at, &at);
        const uint32_t row = coded >> 2;
        switch (coded & 3)
        {
        case 0: return mono_class_get(image, MONO_TOKEN_TYPE_DEF | row);
        case 1: return mono_class_get(image, MONO_TOKEN_TYPE_REF | row);
        // The tag for a type specification ends up here, as does a value that names no table.
        default: return nullptr;
        }
    }

    // How an opcode that is not a call moves the values above a tracked
    // literal: +1 for a load, 0 for one that replaces the top value, -1 or
    // -2 for one that takes values (a store, an operator); kNoTrack for any
    // other (a branch, a return), which ends the tracking.
    constexpr int kNoTrack = 100;
    // An opcode moved to the wrong group shifts the count, and ReadCalls would then credit a
    // literal to the wrong parameter. One left out merely ends the tracking, so when unsure it is
    // better to leave it out.
    int StackChange(int opcode)
    {
        switch (opcode)
        {
        case MONO_CEE_LDARG_0: case MONO_CEE_LDARG_1: case MONO_CEE_LDARG_2: case MONO_CEE_LDARG_3:
        case MONO_CEE_LDARG_S: case MONO_CEE_LDARG: case MONO_CEE_LDARGA_S: case MONO_CEE_LDARGA:
        case MONO_CEE_LDLOC_0: case MONO_CEE_LDLOC_1: case MONO_CEE_LDLOC_2: case MONO_CEE_LDLOC_3:
        case MONO_CEE_LDLOC_S: case MONO_CEE_LDLOC: case MONO_CEE_LDLOCA_S: case MONO_CEE_LDLOCA:
        case MONO_CEE_LDNULL: case MONO_CEE_LDC_I4_M1: case MONO_CEE_LDC_I4_0: case MONO_CEE_LDC_I4_1:
        case MONO_CEE_LDC_I4_2: case MONO_CEE_LDC_I4_3: case MONO_CEE_LDC_I4_4: case MONO_CEE_LDC_I4_5:
        case MONO_CEE_LDC_I4_6: case MONO_CEE_LDC_I4_7: case MONO_CEE_LDC_I4_8: case MONO_CEE_LDC_I4_S:
        case MONO_CEE_LDC_I4: case MONO_CEE_LDC_I8: case MONO_CEE_LDC_R4: case MONO_CEE_LDC_R8:
        case MONO_CEE_LDSFLD: case MONO_CEE_LDSFLDA: case MONO_CEE_DUP:
            return 1;
        case MONO_CEE_LDFLD: case MONO_CEE_LDFLDA: case MONO_CEE_CASTCLASS: case MONO_CEE_ISINST:
        case MONO_CEE_BOX: case MONO_CEE_UNBOX_ANY: case MONO_CEE_NOP: case MONO_CEE_LDLEN:
        case MONO_CEE_CONV_I4: case MONO_CEE_CONV_I8: case MONO_CEE_CONV_R4: case MONO_CEE_CONV_R8:
        case MONO_CEE_CONV_U4: case MONO_CEE_CONV_U8: case MONO_CEE_CONV_I: case MONO_CEE_CONV_U:
        case MONO_CEE_CONV_I1: case MONO_CEE_CONV_I2: case MONO_CEE_CONV_U1: case MONO_CEE_CONV_U2:
        case MONO_CEE_CONV_R_UN: case MONO_CEE_NEG: case MONO_CEE_NOT:
        case MONO_CEE_LDIND_I4: case MONO_CEE_LDIND_REF: case MONO_CEE_LDOBJ:
            return 0;
        case MONO_CEE_STLOC_0: case MONO_CEE_STLOC_1: case MONO_CEE_STLOC_2: case MONO_CEE_STLOC_3:
        case MONO_CEE_STLOC_S: case MONO_CEE_STLOC: case MONO_CEE_STSFLD: case MONO_CEE_POP:
        case MONO_CEE_ADD: case MONO_CEE_SUB: case MONO_CEE_MUL: case MONO_CEE_DIV: case MONO_CEE_REM:
        case MONO_CEE_AND: case MONO_CEE_OR: case MONO_CEE_XOR: case MONO_CEE_SHL: case MONO_CEE_SHR:
        case MONO_CEE_CEQ: case MONO_CEE_CGT: case MONO_CEE_CLT: case MONO_CEE_LDELEM_REF:
        case MONO_CEE_LDELEM_I4: case MONO_CEE_LDELEMA:
            // Stores take one value. The binary operators and element loads take two and push one,
            // which is the same net change.
            return -1;
        case MONO_CEE_STFLD:
            // A field store takes both the object and the new value and pushes nothing.
            return -2;
        default:
            return kNoTrack;
        }
    }

    // Appends the generic calls and the string-literal calls of every
    // method body of image.
    void ReadCalls(MonoImage* image, std::vector<ScriptGenericCall>& out, std::vector<ScriptStringCall>& strings)
    {
        // Walks the method table, whose rows count from 1, and decodes each body once. Two
        // trackers run side by side over the instructions: one follows the latest string literal
        // on the evaluation stack, the other remembers the class of the latest typeof. Neither
        // follows branches, so a literal is credited only along a straight run of code.
        const int methods = mono_image_get_table_rows(image, MONO_TABLE_METHOD);
        for (int row = 1; row <= methods; ++row)
        {
            MonoMethod* method = mono_get_method(image, MONO_TOKEN_METHOD_DEF | static_cast<uint32_t>(row), nullptr);
            if (method == nullptr)
                continue;
            uint32_t implementation = 0;
            const uint32_t flags = mono_method_get_flags(method, &implementation);
            // Methods of these kinds have no instructions to decode: abstract ones, native
            // imports, internal calls, and those the runtime supplies, such as a delegate's
            // Invoke.
            if ((flags & (MONO_METHOD_ATTR_ABSTRACT | MONO_METHOD_ATTR_PINVOKE_IMPL)) != 0 ||
                (implementation & (MONO_METHOD_IMPL_ATTR_INTERNAL_CALL | MONO_METHOD_IMPL_ATTR_RUNTIME)) != 0)
                continue;
            MonoMethodHeader* header = mono_method_get_header(method);
            if (header == nullptr)
                continue;
            uint32_t size = 0, stack = 0;
            const mono_byte* ip = mono_method_header_get_code(header, &size, &stack);
            const mono_byte* end = ip + size;
            MonoClass* owner = mono_method_get_class(method);
            // The compiler puts lambdas and coroutines into nested classes, so the walk goes out
            // to the outermost class, the one a script author wrote. The method name is not mapped
            // back: a call inside a coroutine is listed under MoveNext.
            while (owner != nullptr && mono_class_get_nesting_type(owner) != nullptr)
                owner = mono_class_get_nesting_type(owner);
            // The literal being followed, and how many values lie above it.
            bool tracking = false;
            std::string literal;
            bool literalIsPrefix = false;
            // 0 means that the literal is on top of the stack.
            int above = 0;
            std::string typeOfClass;  // the class of the last ldtoken, until a call takes it
            while (ip < end)
            {
                // Also steps over the prefix byte of a two-byte opcode, so ip has to be passed by
                // address.
                const int opcode = static_cast<int>(mono_opcode_value(&ip, end));
                if (opcode < 0 || opcode >= MONO_CEE_LAST)
                    break;
                ++ip;  // the opcode's value leaves ip at its last byte
                const int kind = mono_opcodes[opcode].argument;
                // Reads the next four bytes as a little-endian token without moving ip. It has
                // meaning only for opcodes with a 4-byte operand, and each use tests the remaining
                // length again, since 0 also stands for too few bytes.
                const uint32_t token = end - ip >= 4 ?
                    uint32_t(ip[0]) | uint32_t(ip[1]) << 8 | uint32_t(ip[2]) << 16 | uint32_t(ip[3]) << 24 : 0;
                // Only the latest literal is followed: in Set("a", "b") the second load replaces
                // the first, and just "b" is recorded, as parameter 1. The low 24 bits of the
                // token give the string's place in the image's heap of literals.
                if (opcode == MONO_CEE_LDSTR && end - ip >= 4)
                {
                    MonoString* text = mono_ldstr(mono_domain_get(), image, token & 0x00ffffffu);
                    tracking = text != nullptr && owner != nullptr;
                    literal = tracking ? ManagedStringToUTF8(text) : std::string();
                    literalIsPrefix = false;
                    above = 0;
                }
                else if (tracking && kind == MonoInlineMethod &&
                         (opcode == MONO_CEE_CALL || opcode == MONO_CEE_CALLVIRT || opcode == MONO_CEE_NEWOBJ))
                {
                    // If the callee cannot be resolved, its effect on the stack is unknown, so the
                    // tracking has to end.
                    MonoMethod* callee = end - ip >= 4 ? mono_get_method(image, token, nullptr) : nullptr;
                    MonoMethodSignature* signature = callee != nullptr ? mono_method_signature(callee) : nullptr;
                    tracking = signature != nullptr;
                    if (tracking)
                    {
                        const int parameters = static_cast<int>(mono_signature_get_param_count(signature));
                        // An instance call also takes the object it is called on, which lies below
                        // the arguments. A constructor called through newobj creates that object
                        // itself, so nothing is taken for it.
                        const bool takesThis = mono_signature_is_instance(signature) && opcode != MONO_CEE_NEWOBJ;
                        const int taken = parameters + (takesThis ? 1 : 0);
                        // The call takes the top values of the stack; with fewer than that above
                        // the literal, the literal is one of them.
                        if (above < taken)
                        {
                            // Counts down from the last argument. For source.Play("jump", 2) the
                            // call takes 3 values and one lies above the literal, so 3 - 1 - 1 - 1
                            // = 0, the first parameter. For "abc".Trim() the literal is the object
                            // itself, and 1 - 1 - 0 - 1 = -1.
                            const int parameter = taken - 1 - above - (takesThis ? 1 : 0);
                            MonoType* type = nullptr;
                            void* at = nullptr;
                            // The signature is walked from its first parameter, so parameter + 1
                            // steps end at the wanted one. For -1 the loop does not run and type
                            // stays null.
                            for (int i = 0; i <= parameter; ++i)
                                type = mono_signature_get_params(signature, &at);
                            // The call has consumed the literal; only the concatenation case below
                            // takes the tracking up again, with the result in its place.
                            tracking = false;
                            const std::string calleeClass = mono_class_get_name(mono_method_get_class(callee));
                            const std::string calleeName = mono_method_get_name(callee);
                            // A concatenation takes its parts as strings or as objects.
                            const bool concat = calleeClass == "String" && calleeName == "Concat";
                            const int typeCode = type != nullptr ? mono_type_get_type(type) : 0;
                            if (parameter >= 0 && (typeCode == MONO_TYPE_STRING || (concat && typeCode == MONO_TYPE_OBJECT)))
                            {
                                strings.push_back({ mono_class_get_name(owner), mono_method_get_name(method), calleeClass,
                                    calleeName, parameter, literal, literalIsPrefix });
                                // "prefix" + anything: the concatenation begins with it.
                                if (concat && parameter == 0)
                                {
                                    // For Load("ui/" + name) the Concat call is recorded first,
                                    // with "ui/" as parameter 0. Its result then stands on top of
                                    // the stack as the followed value, so Load is recorded as
                                    // well, again with "ui/" but marked as a prefix.
                                    tracking = true;
                                    literalIsPrefix = true;
                                    above = 0;
                                }
                            }
                        }
                        else
                        {
                            MonoType* result = mono_signature_get_return_type(signature);
                            const bool returns = opcode == MONO_CEE_NEWOBJ ||
                                (result != nullptr && mono_type_get_type(result) != MONO_TYPE_VOID);
                            // The call used only values above the literal, so they are replaced by
                            // its result, if it has one. With one value above, an instance call
                            // without arguments that returns something leaves the count at 1 - 1 +
                            // 1 = 1.
                            above += (returns ? 1 : 0) - taken;
                        }
                    }
                }
                else if (tracking)
                {
                    const int change = StackChange(opcode);
                    above += change == kNoTrack ? 0 : change;
                    // A count below zero means that the instruction took the literal itself, as a
                    // store to a local does directly after the load. From there on its use is
                    // unknown.
                    tracking = change != kNoTrack && above >= 0;
                }
                // AddComponent(typeof(T)): the class whose token was loaded,
                // through Type.GetTypeFromHandle, reaches the call.
                if (opcode == MONO_CEE_LDTOKEN && end - ip >= 4)
                {
                    // The top byte of a token names its table. A token for a field, a method or a
                    // type specification leaves the name empty, which also forgets an earlier
                    // typeof.
                    const uint32_t table = token & 0xff000000u;
                    MonoClass* loaded = table == MONO_TOKEN_TYPE_DEF || table == MONO_TOKEN_TYPE_REF ?
                        mono_class_get(image, token) : nullptr;
                    typeOfClass = loaded != nullptr ? mono_class_get_name(loaded) : std::string();
                }
                else if (!typeOfClass.empty() && kind == MonoInlineMethod && end - ip >= 4)
                {
                    MonoMethod* callee = mono_get_method(image, token, nullptr);
                    const std::string name = callee != nullptr ? mono_method_get_name(callee) : std::string();
                    // The other form, AddComponent<T>(), is picked up by the method specification
                    // test further down; both end up in the same list.
                    if (name == "AddComponent" && owner != nullptr)
                        out.push_back({ mono_class_get_name(owner), mono_method_get_name(method),
                            mono_class_get_name(mono_method_get_class(callee)), name, typeOfClass });
                    // typeof compiles to the token load followed by GetTypeFromHandle, so that
                    // call must keep the name. Any other call ends the wait, so that the class is
                    // not credited to some later AddComponent.
                    if (name != "GetTypeFromHandle")
                        typeOfClass.clear();
                }
                // Separate from the chains above, so a generic call is recorded whether or not a
                // literal or a typeof was being followed.
                if (kind == MonoInlineMethod && end - ip >= 4)
                {
                    // A call with type arguments refers to a method specification. The row in its
                    // low 24 bits leads to the arguments, while the full token resolves to the
                    // method.
                    if ((token & 0xff000000u) == MONO_TOKEN_METHOD_SPEC)
                    {
                        MonoClass* argument = FirstTypeArgument(image, token & 0x00ffffffu);
                        MonoMethod* callee = argument != nullptr ? mono_get_method(image, token, nullptr) : nullptr;
                        if (callee != nullptr && owner != nullptr)
                            out.push_back({ mono_class_get_name(owner), mono_method_get_name(method),
                                mono_class_get_name(mono_method_get_class(callee)), mono_method_get_name(callee),
                                mono_class_get_name(argument) });
                    }
                }
                // Has to come last: everything above reads the operand at ip. If the operand does
                // not fit, the rest of this method is given up and the next one is read.
                if (!SkipOperand(kind, ip, end))
                    break;
            }
            // Each way out of the loop is a break, so the header is freed for every body that was
            // opened.
            mono_metadata_free_mh(header);
        }
    }
}

// Checks the files, starts the runtime, loads the assemblies, and then reads the classes and calls
// of each script assembly in turn. A failure stops it at once, and classes read before that stay
// in the catalog, so the results are complete only when it returns true.
bool ScriptClassCatalog::Open(const std::string& dataFolder, const std::vector<std::string>& scriptAssemblies,
    std::string& error)
{
    using namespace ScriptClassCatalogDetail;
    m_ScriptAssemblies = scriptAssemblies;
    const std::string managed = dataFolder + "/Managed";
    // Looked for before the runtime starts, so that scripts not yet built give a message naming
    // the path.
    for (const std::string& assembly : scriptAssemblies)
    {
        if (!std::filesystem::exists(managed + "/" + assembly))
        {
            error = "the script assembly '" + managed + "/" + assembly + "' is missing (build the scripts first)";
            return false;
        }
    }
    SetCurrentDirectoryPath(dataFolder);
    if (!MonoManager::InitializeDomain({ managed }, managed))
    {
        error = "the managed runtime did not start over '" + managed + "'";
        return false;
    }
    auto* manager = static_cast<MonoManager*>(ProduceObject(ClassID::MonoManager, 0, kMemBaseObject, kCreateObjectDefault));
    // The order matters: the two engine assemblies take indices 0 and 1, and the loops below count
    // on the script assemblies starting at 2.
    std::vector<std::string> names = { "NuvraEngine.dll", "NuvraEngine.UI.dll" };
    names.insert(names.end(), scriptAssemblies.begin(), scriptAssemblies.end());
    manager->SetAssemblyNames(names);
    SetGameManagerByIndex(kMonoManagerSlot, manager);
    MonoReloadTime time;
    // One bit for each entry of names. With a single script assembly there are three entries, and
    // bits 0 and 2 are set; the second engine assembly's bit is not set here.
    AssemblyMask mask(static_cast<int>(names.size()));
    mask.Set(0);
    for (size_t i = 2; i < names.size(); ++i)
        mask.Set(static_cast<int>(i));
    // Both calls give 0 for success, and the second runs only when the first succeeded.
    if (manager->BeginReloadAssembly(time) != 0 || manager->EndReloadAssembly(time, mask) != 0)
    {
        error = "the script assemblies did not load (the log says which)";
        return false;
    }
    // Kept as a class pointer, because the walk over the bases and the behaviour test compare
    // identities and not names.
    MonoClass* behaviour = manager->GetEngineClass("MonoBehaviour");
    if (behaviour == nullptr)
    {
        error = "the engine assembly has no MonoBehaviour class";
        return false;
    }

    for (size_t index = 2; index < names.size(); ++index)
    {
        MonoImage* image = manager->GetAssemblyImage(static_cast<int>(index));
        if (image == nullptr)
        {
            error = "the script assembly '" + names[index] + "' is not loaded";
            return false;
        }
        const int rows = mono_image_get_table_rows(image, MONO_TABLE_TYPEDEF);
        // Row 1 is the module's pseudo-class <Module>.
        for (int row = 2; row <= rows; ++row)
        {
            MonoClass* klass = mono_class_get(image, MONO_TOKEN_TYPE_DEF | static_cast<uint32_t>(row));
            // One class that does not load fails the whole catalog. The row number is part of the
            // message because there may be no class to take a name from.
            if (klass == nullptr || !mono_class_init(klass))
            {
                error = "the runtime cannot load class " + std::to_string(row) + " of '" + names[index] + "'" +
                    (klass != nullptr ? std::string(" ('") + mono_class_get_name(klass) + "')" : std::string());
                return false;
            }
            // Nested and compiler-made classes are not script classes.
            if (mono_class_get_nesting_type(klass) != nullptr || mono_class_get_name(klass)[0] == '<')
                continue;
            ScriptClassInfo info;
            info.name = mono_class_get_name(klass);
            info.nameSpace = mono_class_get_namespace(klass);
            info.assembly = names[index];
            // A generic definition's name carries its arity ("Pool`1"); it
            // cannot be placed, like an abstract class.
            info.isAbstract = (mono_class_get_flags(klass) & MONO_TYPE_ATTR_ABSTRACT) != 0 ||
                info.name.find('`') != std::string::npos;
            // Lists the bases from the nearest outwards, leaving out System.Object. For Door :
            // Openable : MonoBehaviour this gives Openable, MonoBehaviour, and stops there.
            for (MonoClass* parent = mono_class_get_parent(klass); parent != nullptr && parent != mono_get_object_class();
                 parent = mono_class_get_parent(parent))
            {
                info.bases.push_back(mono_class_get_name(parent));
                if (parent == behaviour)
                    break;
            }
            // Done for abstract and generic classes too, since constants need neither an instance
            // nor an initialised class.
            ReadStringConstants(klass, info);
            // A generic definition's statics belong to its instances.
            if (info.name.find('`') == std::string::npos && !ReadStaticTables(klass, info, error))
                return false;
            // mono_class_is_subclass_of also answers true for the class itself, hence the second
            // test.
            const bool isBehaviour = mono_class_is_subclass_of(klass, behaviour, false) && klass != behaviour;
            // The layout is taken from a live instance, which an abstract class or an open generic
            // cannot have. They stay in the catalog without one.
            if (isBehaviour && !info.isAbstract && !DescribeLayout(klass, info, error))
                return false;
            // The first class with a name keeps it; a later one, in another namespace or assembly,
            // is still listed but not found by name. The map holds an index and not a pointer
            // because m_Classes moves its elements as it grows, and the index is taken before the
            // push, when the size is the new element's position.
            if (m_ByName.count(info.name) == 0)
                m_ByName[info.name] = m_Classes.size();
            m_Classes.push_back(std::move(info));
        }
        ReadCalls(image, m_GenericCalls, m_StringCalls);
    }
    return true;
}

// Looks up the plain name, without the namespace. The pointer goes into m_Classes, so it is valid
// only until another Open adds classes.
const ScriptClassInfo* ScriptClassCatalog::Find(const std::string& name) const
{
    auto found = m_ByName.find(name);
    return found == m_ByName.end() ? nullptr : &m_Classes[found->second];
}

std::vector<const ScriptClassInfo*> ScriptClassCatalog::GetBehaviours() const
{
    std::vector<const ScriptClassInfo*> behaviours;
    for (const ScriptClassInfo& info : m_Classes)
    {
        // A layout is set only for a behaviour that could be constructed, so its presence
        // separates those from abstract bases and helper classes. The order is that of the
        // assemblies and, inside each, of its type table.
        if (info.layout)
            behaviours.push_back(&info);
    }
    return behaviours;
}

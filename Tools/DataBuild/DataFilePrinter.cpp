// Printing of serialized files as text descriptions.
#include "Tools/DataBuild/DataFilePrinter.h"

#include "Tools/DataBuild/ScriptClassCatalog.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/Cache/CacheReaderBase.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Runtime/Loading/Transfer/TypeTree.h"
#include "Runtime/Loading/Transfer/TypeTreeTransfer.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace DataFilePrinterDetail
{
    // True for a name that can stand unquoted in the output: ASCII letters, digits and
    // underscores, not starting with a digit. An empty name is not plain, so AppendName writes it
    // as "".
    bool IsPlainName(const std::string& name)
    {
        if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
            return false;
        for (char c : name)
        {
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
                return false;
        }
        return true;
    }

    // Writes text as a string literal on a single line, whatever bytes it holds, using only the
    // escapes the description syntax lists.
    void AppendQuoted(std::string& out, const std::string& text)
    {
        out += '"';
        // The bytes are taken as unsigned so that those from 0x80 up compare as large values and
        // print as two hex digits. The byte 0xC3 becomes \xc3; with a signed char it would be
        // negative and widen to ffffffc3.
        for (unsigned char c : text)
        {
            if (c == '"' || c == '\\')
            {
                out += '\\';
                out += static_cast<char>(c);
            }
            else if (c == '\n')
                out += "\\n";
            else if (c == '\t')
                out += "\\t";
            else if (c < 0x20 || c >= 0x7F)
            {
                char escape[8];
                std::snprintf(escape, sizeof(escape), "\\x%02x", c);
                out += escape;
            }
            else
                out += static_cast<char>(c);
        }
        out += '"';
    }

    void AppendName(std::string& out, const std::string& name)
    {
        if (IsPlainName(name))
            out += name;
        else
            AppendQuoted(out, name);
    }

    std::string Str(const TypeTree::TypeTreeString& text) { return std::string(text.c_str(), text.size()); }

    // Prints a node without children by its declared type name and byte size together. A type
    // whose size does not match its name, and any type not named here, goes to the integer branch.
    void AppendLeaf(std::string& out, const StoredValue& value)
    {
        const std::string type = Str(value.type->m_Type);
        const int width = value.type->m_ByteSize;
        char text[64];
        if (type == "float" && width == 4)
        {
            float number;
            std::memcpy(&number, value.scalar, 4);
            // Nine significant digits are enough for a 32-bit float to read back as the same
            // value, and the 17 below do the same for a double. Fewer digits could change the
            // stored bits on a rebuild.
            std::snprintf(text, sizeof(text), "%.9g", number);
        }
        else if (type == "double" && width == 8)
        {
            double number;
            std::memcpy(&number, value.scalar, 8);
            std::snprintf(text, sizeof(text), "%.17g", number);
        }
        else if (type == "bool" && width == 1 && value.scalar[0] <= 1)
            std::snprintf(text, sizeof(text), "%s", value.scalar[0] ? "true" : "false");
        else
        {
            uint64_t bits = 0;
            // The scalar's bytes are put together lowest first, so 2c 01 in a two-byte field gives
            // 300. A width of zero leaves bits at 0 and prints 0.
            for (int i = 0; i < width; ++i)
                bits |= static_cast<uint64_t>(value.scalar[i]) << (8 * i);
            const bool isUnsigned = type == "bool" || type.rfind("UInt", 0) == 0 || type.rfind("unsigned", 0) == 0;
            if (isUnsigned || width <= 0)
                std::snprintf(text, sizeof(text), "%" PRIu64, bits);
            else
            {
                // Sign-extend from the field's width.
                const int shift = 64 - 8 * width;
                // Moves the field's top bit up to bit 63, then shifts back down with the sign. For
                // a one-byte fe the shift is 56 and the result is -2; without this step it would
                // print as 254.
                const int64_t signedValue = static_cast<int64_t>(bits << shift) >> shift;
                std::snprintf(text, sizeof(text), "%" PRId64, signedValue);
            }
        }
        out += text;
    }

    // The array a list prints for: the node itself or a wrapper's single array child.
    const StoredValue* ArrayOf(const StoredValue& value)
    {
        if (value.type->m_IsArray)
            return &value;
        // Exactly one child is required, so a struct that merely contains an array among other
        // members still prints as a brace group.
        if (value.children.size() == 1 && value.children[0].type->m_IsArray)
            return &value.children[0];
        return nullptr;
    }

    // Prints a value of any shape, calling itself for elements and members. The order of the tests
    // matters: references and wrapped arrays have children too, and would print as brace groups if
    // the struct case came first.
    void AppendValue(std::string& out, const StoredValue& value)
    {
        const TypeTree& tree = *value.type;
        if (IsReferenceNode(tree))
        {
            int32_t fileID = 0;
            int32_t pathID = 0;
            std::memcpy(&fileID, value.children[0].scalar, 4);
            std::memcpy(&pathID, value.children[1].scalar, 4);
            // Null needs both IDs to be zero. File ID 0 with another path is an object of this
            // same file, so path 3 prints as &3.
            if (fileID == 0 && pathID == 0)
                out += "null";
            else if (fileID == 0)
                out += "&" + std::to_string(pathID);
            else
                out += "&" + std::to_string(fileID) + ":" + std::to_string(pathID);
            return;
        }
        if (const StoredValue* array = ArrayOf(value))
        {
            // The last child of an array node describes its elements. It is taken from the type
            // and not from the elements, so an empty string is still recognised and prints as ""
            // instead of [].
            const TypeTree& data = array->type->m_Children.back();
            if (tree.m_Type == "string" && data.m_ByteSize == 1 && data.m_Children.empty())
            {
                std::string text;
                for (const StoredValue& element : array->elements)
                    text += static_cast<char>(element.scalar[0]);
                AppendQuoted(out, text);
                return;
            }
            out += '[';
            for (size_t i = 0; i < array->elements.size(); ++i)
            {
                if (i != 0)
                    out += ", ";
                AppendValue(out, array->elements[i]);
            }
            out += ']';
            return;
        }
        if (!value.children.empty())
        {
            out += '{';
            for (size_t i = 0; i < value.children.size(); ++i)
            {
                if (i != 0)
                    out += ", ";
                AppendName(out, Str(value.children[i].type->m_Name));
                out += " = ";
                AppendValue(out, value.children[i]);
            }
            out += '}';
            return;
        }
        AppendLeaf(out, value);
    }

    // An object this engine cannot decode is printed raw, under its class
    // ID, with the reason in a comment; the description still builds the
    // same file.
    void PrintRawObject(const ObjectTableEntry& entry, const std::vector<uint8_t>& bytes, const std::string& reason,
        std::string& out)
    {
        out += "\n# " + reason + "\nobject " + std::to_string(entry.pathID) + " " + std::to_string(entry.classID) + " raw \"";
        char hex[3];
        // A space after every fourth byte keeps long dumps readable: 2a 00 00 00 01 prints as
        // "2a000000 01". An object of no bytes prints as an empty string.
        for (size_t i = 0; i < bytes.size(); ++i)
        {
            if (i != 0 && i % 4 == 0)
                out += ' ';
            std::snprintf(hex, sizeof(hex), "%02x", bytes[i]);
            out += hex;
        }
        out += "\"\n";
    }

    // Decodes a script component's bytes with the fields of the script its
    // m_Script names, when that script asset is in this file and its class
    // is known; false otherwise.
    bool DecodeScriptComponent(const TypeTree& baseTree, const std::vector<uint8_t>& bytes,
        const std::map<int, std::string>& scriptAssets, const ScriptClassCatalog& scripts, TypeTree& tree, StoredValue& value)
    {
        // Which script applies is known only from m_Script, which sits inside the bytes to be
        // decoded. So each known script's layout is tried in turn, and a result counts only if its
        // m_Script points back at the script being tried.
        for (const auto& [pathID, className] : scriptAssets)
        {
            const ScriptClassInfo* info = scripts.Find(className);
            if (info == nullptr || !info->layout || !info->layout->nodes)
                continue;
            // Starts again from the component's own fields on each try; otherwise the fields of
            // rejected scripts would pile up in the tree.
            tree = baseTree;
            for (const TypeTree& node : info->layout->nodes->m_Children)
                tree.AddChild() = node;
            std::string error;
            if (!DecodeStoredValue(tree, bytes.data(), bytes.size(), value, error))
                continue;
            for (StoredValue& field : value.children)
            {
                if (Str(field.type->m_Name) != "m_Script")
                    continue;
                // The -1 values match no script, so a field in which no reference is found is
                // rejected.
                int32_t fileID = -1;
                int32_t scriptPath = -1;
                ForEachStoredReference(field, [&](int32_t& f, int32_t& p) {
                    fileID = f;
                    scriptPath = p;
                });
                // A successful decode is not proof, since two scripts may have layouts of the same
                // size. With scripts at paths 5 and 8 and a component naming 8, the layout of 5
                // may fit the bytes, but 8 differs from 5 and the search goes on. File ID 0 limits
                // the match to scripts in this file.
                if (fileID == 0 && scriptPath == pathID)
                    return true;
            }
        }
        return false;
    }

    // Appends one object to out, by field when its bytes can be decoded and raw otherwise. Either
    // way the object gets an entry, so one that cannot be decoded does not stop the rest of the
    // file.
    void PrintObject(SerializedFile& file, const ObjectTableEntry& entry, std::string& out,
        const std::map<int, std::string>& scriptAssets, const ScriptClassCatalog* scripts)
    {
        std::vector<uint8_t> bytes(static_cast<size_t>(entry.byteSize));
        if (!bytes.empty())
            file.GetReader()->ReadDirect(bytes.data(), file.GetBaseOffset() + static_cast<size_t>(entry.byteStart), bytes.size());

        const ClassInfo* info = FindClassInfo(entry.classID);
        // The instance serves only to generate the type tree of its class; the file's bytes are
        // never loaded into it. It is destroyed as soon as the tree exists.
        Object* object = info != nullptr && info->factory != nullptr
            ? ProduceObject(entry.classID, 0, kMemBaseObject, kCreateObjectDefault)
            : nullptr;
        if (object == nullptr)
        {
            PrintRawObject(entry, bytes, "class " + std::to_string(entry.classID) + " is not a stored class of this engine", out);
            return;
        }
        TypeTree tree;
        GenerateTypeTree(*object, tree, kNoTransferFlags);
        DestroyObjectLocked(object);

        StoredValue value;
        std::string error;
        // Declared here and not inside DecodeScriptComponent because value refers to its type
        // nodes by pointer, and the printing below still reads them.
        TypeTree scriptTree;
        // The class's own tree comes first; script layouts are tried only for a script component
        // it does not fit, and only when a catalog was given.
        const bool decoded = DecodeStoredValue(tree, bytes.data(), bytes.size(), value, error) ||
            (scripts != nullptr && entry.classID == ClassID::MonoBehaviour &&
                DecodeScriptComponent(tree, bytes, scriptAssets, *scripts, scriptTree, value));
        if (!decoded)
        {
            // The message comes from the first attempt with the class's own tree, as
            // DecodeScriptComponent keeps its errors to itself. info is not null here, because an
            // object was produced from it.
            PrintRawObject(entry, bytes, info->name + ": " + error, out);
            return;
        }
        out += "\nobject " + std::to_string(entry.pathID) + " " + info->name + "\n";
        for (const StoredValue& field : value.children)
        {
            out += "  ";
            AppendName(out, Str(field.type->m_Name));
            out += " = ";
            AppendValue(out, field);
            out += '\n';
        }
    }
}

// Appends the description of the file at path to out, settings and externals first, then the
// objects in table order. Returns false, with out untouched, only when the file cannot be opened;
// objects printed raw still count as success.
bool PrintDataFile(const std::string& path, std::string& out, const ScriptClassCatalog* scripts)
{
    using namespace DataFilePrinterDetail;
    SerializedFile file;
    ResourceImage* images[SerializedFile::kResourceImageCount] = {};
    if (!file.InitializeRead(path, images, SerializedFile::kFileBlockSize, 2, 0, 0))
    {
        ErrorString("Cannot print '" + path + "': the engine's reader refuses it");
        return false;
    }
    out += "# " + path + "\nversion ";
    AppendQuoted(out, file.GetVersionString());
    out += "\nplatform " + std::to_string(file.GetTargetPlatform() < 0 ? 9 : file.GetTargetPlatform()) + "\n";
    const SerializedFile::ExternalRefs& externals = file.GetExternalRefs();
    for (size_t i = 0; i < externals.size(); ++i)
    {
        const ExternalFileRef& external = externals[i];
        // Externals are named by file ID, which is position plus one: the first is file1.
        out += "external file" + std::to_string(i + 1) + " ";
        AppendQuoted(out, external.pathName);
        out += " type " + std::to_string(external.type) + " guid ";
        char hex[3];
        for (uint32_t word : external.guid)
        {
            // Each word is written lowest byte first, so 0x12345678 prints as 78563412.
            for (int byte = 0; byte < 4; ++byte)
            {
                std::snprintf(hex, sizeof(hex), "%02x", (word >> (8 * byte)) & 0xFF);
                out += hex;
            }
        }
        out += '\n';
    }
    // The file's own script assets, by path ID, for its script components.
    std::map<int, std::string> scriptAssets;
    // Without a catalog the map stays empty, and script components whose own tree does not fit are
    // printed raw.
    if (scripts != nullptr)
    {
        for (const ObjectTableEntry& entry : file.GetObjectTable())
        {
            if (entry.isDestroyed || entry.classID != ClassID::MonoScript)
                continue;
            std::vector<uint8_t> bytes(static_cast<size_t>(entry.byteSize));
            if (!bytes.empty())
                file.GetReader()->ReadDirect(bytes.data(), file.GetBaseOffset() + static_cast<size_t>(entry.byteStart), bytes.size());
            Object* object = ProduceObject(entry.classID, 0, kMemBaseObject, kCreateObjectDefault);
            // A script asset that cannot be produced or decoded is just left out of the map. It
            // still gets its own entry in the object pass below.
            if (object == nullptr)
                continue;
            TypeTree tree;
            GenerateTypeTree(*object, tree, kNoTransferFlags);
            DestroyObjectLocked(object);
            StoredValue value;
            std::string error;
            if (!DecodeStoredValue(tree, bytes.data(), bytes.size(), value, error))
                continue;
            for (const StoredValue& field : value.children)
            {
                if (Str(field.type->m_Name) != "m_ClassName")
                    continue;
                std::string name;
                // The characters are in the string's array child, or in the field itself when it
                // has no children.
                for (const StoredValue& element : field.children.empty() ? field.elements : field.children.front().elements)
                    name.push_back(static_cast<char>(element.scalar[0]));
                scriptAssets[static_cast<int>(entry.pathID)] = name;
            }
        }
    }
    // A second pass, because a component may come before its script in the table and needs the
    // complete map.
    for (const ObjectTableEntry& entry : file.GetObjectTable())
    {
        if (entry.isDestroyed)
            continue;
        PrintObject(file, entry, out, scriptAssets, scripts);
    }
    return true;
}

// The type-tree callbacks of script field commands: the nodes each field
// family adds to the tree of a script component, in the order of the
// field's binary form. Array fields describe one element; an array of an
// embedded class describes the class once under a "Generic Mono" node,
// whatever the array's length.
#include "Runtime/Mono/ScriptFieldSerialization.h"
#include "Runtime/Mono/ScriptFieldValues.h"

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <mono/metadata/appdomain.h>

#include <string>

using namespace ScriptFieldAccess;

namespace
{
    // Combined with the caller's flags for the vector, quaternion and float colour nodes, and used
    // alone for the two halves of a bounds. Rectf and Matrix4x4f nodes carry the caller's flags
    // only.
    constexpr MetaFlags kVectorNodeFlags = 0x200000;
    constexpr MetaFlags kBitFieldFlags = 0x400001;

    // Stands in for values that have no address of their own (no instance,
    // variable-sized values).
    alignas(16) char s_DefaultValue[64];

    // The cast is unchecked, so the callbacks in this file may run only with args whose transfer
    // really is a TypeTreeTransfer.
    TypeTreeTransfer& TreeOf(ScriptFieldArgs& args) { return *static_cast<TypeTreeTransfer*>(args.transfer); }

    // The size is set between open and close because SetActiveNodeByteSize works on whichever node
    // is active; after CloseNode it would land on the parent.
    void Leaf(TypeTreeTransfer& transfer, const char* name, const char* type, int size, void* address, MetaFlags flags)
    {
        transfer.OpenNode(name, type, address, flags);
        transfer.SetActiveNodeByteSize(size);
        transfer.CloseNode();
    }

    // Consecutive floats, four bytes apart: with count 2 the names x and y get offsets 0 and 4.
    // The names array must hold at least count entries.
    void Floats(TypeTreeTransfer& transfer, const char* const* names, int count, char* address)
    {
        for (int i = 0; i < count; ++i)
            Leaf(transfer, names[i], "float", 4, address + i * 4, kNoMetaFlags);
    }

    // The flags go on the outer node alone; its float children get none.
    void FloatCompound(TypeTreeTransfer& transfer, const char* name, const char* type, MetaFlags flags,
        const char* const* names, int count, char* address)
    {
        transfer.OpenNode(name, type, address, flags);
        Floats(transfer, names, count, address);
        transfer.CloseNode();
    }

    // Takes no address because a string's length varies. One "data" node stands for all
    // characters, and the array size stays 0 since no string is read. AlignNode follows the array
    // because one-byte characters can end at any offset.
    void StringNode(TypeTreeTransfer& transfer, const char* name, MetaFlags flags)
    {
        int size = 0;
        transfer.OpenNode(name, "string", s_DefaultValue, flags);
        transfer.OpenArrayNode("Array", "Array", &size, kMetaSimpleField);
        Leaf(transfer, "data", "char", 1, s_DefaultValue, kNoMetaFlags);
        transfer.CloseArrayNode();
        transfer.AlignNode();
        transfer.CloseNode();
    }

    // A version 2 node holding one 32-bit word (Color32, LayerMask).
    void PackedWord(TypeTreeTransfer& transfer, const char* name, const char* type, const char* word, MetaFlags wordFlags,
        MetaFlags flags, char* address)
    {
        transfer.OpenNode(name, type, address, flags);
        // Set while the outer node is the active one, so the version belongs to it and not to the
        // word inside.
        transfer.SetNodeVersion(2);
        Leaf(transfer, word, "unsigned int", 4, address, wordFlags);
        transfer.CloseNode();
    }

    // A class name Foo gives "PPtr<$Foo>". A null name gives "PPtr<$>", since appending a null
    // pointer to a std::string is undefined.
    std::string MakeScriptPPtrTypeName(const char* className)
    {
        return std::string("PPtr<$") + (className != nullptr ? className : "") + ">";
    }

    // The node of one value of a family other than the embedded class.
    void FamilyNode(TypeTreeTransfer& transfer, ScriptFieldFamily family, const char* name, const char* className,
        MetaFlags flags, char* address)
    {
        static const char* const kXYZW[] = { "x", "y", "z", "w" };
        static const char* const kRect[] = { "x", "y", "width", "height" };
        static const char* const kRGBA[] = { "r", "g", "b", "a" };
        // The cases below add offsets to the address, so null is replaced first. The largest fixed
        // layout here, the matrix's sixteen floats, takes exactly the 64 bytes of s_DefaultValue;
        // a bigger one would need a bigger buffer.
        if (address == nullptr)
            address = s_DefaultValue;
        switch (family)
        {
            case kScriptFieldBool:
            case kScriptFieldByte:
                Leaf(transfer, name, "UInt8", 1, address, flags);
                // A lone one-byte or two-byte value is padded by itself. Array elements must not
                // be, which is why ArrayNodes describes these families without coming here.
                transfer.AlignNode();
                break;
            case kScriptFieldChar:
                Leaf(transfer, name, "UInt16", 2, address, flags);
                transfer.AlignNode();
                break;
            case kScriptFieldInt: Leaf(transfer, name, "int", 4, address, flags); break;
            case kScriptFieldFloat: Leaf(transfer, name, "float", 4, address, flags); break;
            case kScriptFieldDouble: Leaf(transfer, name, "double", 8, address, flags); break;
            case kScriptFieldString: StringNode(transfer, name, flags); break;
            case kScriptFieldVector3: FloatCompound(transfer, name, "Vector3f", flags | kVectorNodeFlags, kXYZW, 3, address); break;
            case kScriptFieldVector2: FloatCompound(transfer, name, "Vector2f", flags | kVectorNodeFlags, kXYZW, 2, address); break;
            case kScriptFieldVector4: FloatCompound(transfer, name, "Vector4f", flags | kVectorNodeFlags, kXYZW, 4, address); break;
            case kScriptFieldQuaternion:
                FloatCompound(transfer, name, "Quaternionf", flags | kVectorNodeFlags, kXYZW, 4, address);
                break;
            case kScriptFieldRect:
                // Built by hand rather than through FloatCompound because the node needs version 2
                // set while it is open.
                transfer.OpenNode(name, "Rectf", address, flags);
                transfer.SetNodeVersion(2);
                Floats(transfer, kRect, 4, address);
                transfer.CloseNode();
                break;
            case kScriptFieldMatrix4x4:
            {
                transfer.OpenNode(name, "Matrix4x4f", address, flags);
                // Holds the child's name, rewritten for each element from e00 to e33; the last
                // char stays 0 to end the string.
                char element[4] = { 'e', '0', '0', 0 };
                for (int row = 0; row < 4; ++row)
                    for (int column = 0; column < 4; ++column)
                    {
                        element[1] = static_cast<char>('0' + row);
                        element[2] = static_cast<char>('0' + column);
                        // Nodes are added row by row while the memory is column by column. Row 1,
                        // column 2 is named e12 and lies at (2 * 4 + 1) * 4 = 36 bytes. Swapping
                        // the loops would change the order of the nodes, and with it the stored
                        // order.
                        Leaf(transfer, element, "float", 4, address + (column * 4 + row) * 4, kNoMetaFlags);
                    }
                transfer.CloseNode();
                break;
            }
            case kScriptFieldBounds:
                transfer.OpenNode(name, "AABB", address, flags);
                FloatCompound(transfer, "m_Center", "Vector3f", kVectorNodeFlags, kXYZW, 3, address);
                // The extent starts after the centre's three floats, hence 12 bytes.
                FloatCompound(transfer, "m_Extent", "Vector3f", kVectorNodeFlags, kXYZW, 3, address + 12);
                transfer.CloseNode();
                break;
            case kScriptFieldColor: FloatCompound(transfer, name, "ColorRGBA", flags | kVectorNodeFlags, kRGBA, 4, address); break;
            // Shares the type name "ColorRGBA" with the float colour above; version 2 and the
            // single "rgba" child tell the two apart.
            case kScriptFieldColor32: PackedWord(transfer, name, "ColorRGBA", "rgba", kMetaSimpleField, flags, address); break;
            case kScriptFieldLayerMask: PackedWord(transfer, name, "BitField", "m_Bits", kBitFieldFlags, flags, address); break;
            case kScriptFieldPPtr:
                transfer.OpenNode(name, MakeScriptPPtrTypeName(className).c_str(), address, flags);
                TransferPPtrTypeTree(transfer, address);
                transfer.CloseNode();
                break;
            // A family without operations adds no node at all. The address is not used here, since
            // typeTree takes only the name and flags.
            default:
                // The wrappers' values are described over a default value.
                if (const ScriptFieldValueOps* ops = GetScriptFieldValueOps(family))
                    ops->typeTree(transfer, name, flags);
                break;
        }
    }

    void FieldTypeTree(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        FamilyNode(TreeOf(args), data.family, data.fieldName, data.typeName, data.metaFlags, FieldAddress(data, args));
    }


    // Describes an embedded class by running its own field commands between the open and close of
    // its node, so their nodes become its children. Most of the work is choosing the instance
    // those commands run on.
    void EmbeddedTypeTree(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        TypeTreeTransfer& transfer = TreeOf(args);
        ScriptFieldCursor sub = TakeSubCommands(data, args);
        // The embedded instance, made when the field holds none, as on the
        // other kinds.
        ScriptFieldArgs inner;
        inner.klass = data.typeClass;
        char* address = FieldAddress(data, args);
        // A value type lies inside its owner, so the inner instance is the field's own address,
        // with instanceKind set to 0. The reference branches leave the kind at its default.
        if (args.instance != nullptr && data.typeCode == MONO_TYPE_VALUETYPE)
        {
            inner.instanceKind = 0;
            inner.instance = address;
        }
        else if (args.instance != nullptr)
        {
            // Describing the tree can change the live object: a null reference is filled with a
            // constructed instance, which is stored back in the field before the nested commands
            // run on it.
            MonoObject* object = LoadReference(address);
            if (object == nullptr)
            {
                object = CreateConstructed(data.typeClass);
                StoreReference(address, object);
            }
            inner.instance = object;
        }
        else if (data.typeCode != MONO_TYPE_VALUETYPE)
            inner.instance = mono_object_new(mono_domain_get(), data.typeClass);
        // Without an owner, a class was given a scratch object from mono_object_new, which runs no
        // constructor, and a value type keeps the default instance of ScriptFieldArgs. The address
        // may then be null, so the node falls back to the default value.
        transfer.OpenNode(data.fieldName, data.typeName, address != nullptr ? address : s_DefaultValue, data.metaFlags);
        RunScriptFieldCommands(sub, args.transfer, inner);
        transfer.CloseNode();
    }

    // Gives the element callback a fresh view in place of the enclosing one, then puts the old one
    // back, because args is shared with the caller. The view is never filled here, as one
    // element's description serves any length.
    void ArrayFieldTypeTree(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        ScriptArrayView view;
        ScriptArrayView* outer = args.arrayView;
        args.arrayView = &view;
        data.elementCallback(data, args);
        args.arrayView = outer;
    }

    void ArrayNodes(TypeTreeTransfer& transfer, ScriptFieldFamily family, const char* name, const char* elementClassName,
        MetaFlags flags)
    {
        int size = 0;
        transfer.OpenNode(name, "vector", s_DefaultValue, flags);
        transfer.OpenArrayNode("Array", "Array", &size, kNoMetaFlags);
        // These elements are packed: three bools take three bytes in a row, and the padding comes
        // once after the array. Going through FamilyNode would align after every element and
        // describe a different layout.
        const bool oneByte = family == kScriptFieldBool || family == kScriptFieldByte;
        if (oneByte)
            Leaf(transfer, "data", "UInt8", 1, s_DefaultValue, kNoMetaFlags);
        else if (family == kScriptFieldChar)
            Leaf(transfer, "data", "UInt16", 2, s_DefaultValue, kNoMetaFlags);
        else
            FamilyNode(transfer, family, "data", elementClassName, kNoMetaFlags, s_DefaultValue);
        transfer.CloseArrayNode();
        if (oneByte || family == kScriptFieldChar)
            transfer.AlignNode();
        transfer.CloseNode();
    }

    // Passes the element's family and type name, not the field's own. An embedded element has no
    // case in FamilyNode and needs the callback below instead.
    void PlainElementsTypeTree(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        ArrayNodes(TreeOf(args), data.elementFamily, data.fieldName, data.elementTypeName, data.metaFlags);
    }

    // The outer node is typed with the element class name, not "vector" as in ArrayNodes.
    void EmbeddedElementsTypeTree(const ScriptFieldCommandData& data, ScriptFieldArgs& args)
    {
        TypeTreeTransfer& transfer = TreeOf(args);
        ScriptFieldCursor sub = TakeSubCommands(data, args);
        int size = 0;
        transfer.OpenNode(data.fieldName, data.elementTypeName, s_DefaultValue, data.metaFlags);
        transfer.OpenArrayNode("Array", "Array", &size, kNoMetaFlags);
        transfer.OpenNode("data", "Generic Mono", s_DefaultValue, kNoMetaFlags);
        ScriptFieldArgs inner;
        inner.klass = data.elementClass;
        // A class element gets a scratch object that is never stored in any field, and its
        // constructor does not run. For a value type the instance stays at its default.
        if (!mono_class_is_valuetype(data.elementClass))
            inner.instance = mono_object_new(mono_domain_get(), data.elementClass);
        RunScriptFieldCommands(sub, args.transfer, inner);
        transfer.CloseNode();
        transfer.CloseArrayNode();
        transfer.CloseNode();
    }
}

ScriptFieldCallback GetScriptFieldTypeTreeCallback(ScriptFieldFamily family)
{
    return family == kScriptFieldEmbedded ? &EmbeddedTypeTree : &FieldTypeTree;
}

ScriptFieldCallback GetScriptArrayTypeTreeCallback() { return &ArrayFieldTypeTree; }

// Chosen by the element's family; the result is what ArrayFieldTypeTree calls through
// elementCallback.
ScriptFieldCallback GetScriptArrayElementTypeTreeCallback(ScriptFieldFamily family)
{
    return family == kScriptFieldEmbedded ? &EmbeddedElementsTypeTree : &PlainElementsTypeTree;
}

// Adds a node from a family and names alone, with no command or instance, so everything is
// described over the default value. There are no sub-commands to run, so an embedded class cannot
// be described this way: that family gets no value node.
void AddScriptFieldTypeTreeNode(TypeTreeTransfer& transfer, ScriptFieldFamily family, const char* name,
    const char* className, MetaFlags metaFlags, bool isArray)
{
    if (isArray)
        ArrayNodes(transfer, family, name, className, metaFlags);
    else
        FamilyNode(transfer, family, name, className, metaFlags, s_DefaultValue);
}

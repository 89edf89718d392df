// Decoding, editing and encoding of stored object bytes by type tree.
#include "Tools/DataBuild/StoredValue.h"

#include "Runtime/Core/Transfer/TypeTree.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace StoredValueDetail
{
    // The flag on a node means that padding up to the next multiple of four follows its bytes.
    bool IsAligned(const TypeTree& tree) { return (tree.m_MetaFlag & kMetaAlignBytes) != 0; }

    // An array node has exactly two children, the element count and then the element type. Returns
    // the second, or null when the node has another shape.
    const TypeTree* ArrayDataNode(const TypeTree& tree)
    {
        if (!tree.m_IsArray || tree.m_Children.size() != 2)
            return nullptr;
        return &tree.m_Children.back();
    }

    // Walks the type tree and the bytes in step, with one read position shared by the whole
    // recursion. The position never passes m_Size, so m_Size - m_Position gives the bytes left
    // without wrapping. Errors go straight into the caller's string, which must outlive the
    // decoder.
    class Decoder
    {
    public:
        Decoder(const uint8_t* data, size_t size, std::string& error) : m_Data(data), m_Size(size), m_Error(error) {}

        bool Decode(const TypeTree& tree, StoredValue& out)
        {
            // Only a pointer to the node is kept, so the type tree must outlive every value
            // decoded from it.
            out.type = &tree;
            out.children.clear();
            out.elements.clear();
            if (tree.m_IsArray)
            {
                const TypeTree* data = ArrayDataNode(tree);
                if (data == nullptr)
                    return Fail("array node '" + std::string(tree.m_Name.c_str()) + "' has no \"size\" and \"data\" children");
                // An array keeps its count as its single child and its data in elements; the other
                // functions rely on this split.
                out.children.resize(1);
                if (!Decode(tree.m_Children.front(), out.children[0]))
                    return false;
                int32_t count = 0;
                std::memcpy(&count, out.children[0].scalar, 4);
                // Checked before the resize, so that a corrupt count cannot ask for a huge
                // allocation: with 10 bytes left, a count of 11 is refused.
                if (count < 0 || static_cast<size_t>(count) > m_Size - m_Position)
                    return Fail("array '" + std::string(tree.m_Name.c_str()) + "' has an impossible count " + std::to_string(count));
                out.elements.resize(static_cast<size_t>(count));
                for (StoredValue& element : out.elements)
                {
                    if (!Decode(*data, element))
                        return false;
                }
            }
            else if (!tree.m_Children.empty())
            {
                // Sized before the recursion so that children stay in the same order as the
                // tree's; references are later read and written by child position.
                out.children.resize(tree.m_Children.size());
                size_t i = 0;
                for (const TypeTree& child : tree.m_Children)
                {
                    if (!Decode(child, out.children[i++]))
                        return false;
                }
            }
            else
            {
                const int width = tree.m_ByteSize;
                // A node without children and without bytes is an empty
                // compound: a class with no fields of its own, or a root
                // left as the default node by a class that stores nothing.
                if (width == 0 || (width == -1 && tree.m_Father == nullptr))
                    return FinishNode(tree);
                // A leaf of any other width, such as -1 below the root, gives no usable number of
                // bytes to read.
                if (width != 1 && width != 2 && width != 4 && width != 8)
                    return Fail("field '" + std::string(tree.m_Name.c_str()) + "' of type '" + std::string(tree.m_Type.c_str()) +
                        "' has no fixed width");
                // Compares with the bytes left rather than adding to the position, so the test
                // cannot overflow.
                if (m_Size - m_Position < static_cast<size_t>(width))
                    return Fail("the stored bytes end inside field '" + std::string(tree.m_Name.c_str()) + "'");
                std::memcpy(out.scalar, m_Data + m_Position, static_cast<size_t>(width));
                m_Position += static_cast<size_t>(width);
            }
            return FinishNode(tree);
        }

        // Skips the padding after an aligned node.
        bool FinishNode(const TypeTree& tree)
        {
            if (IsAligned(tree))
            {
                // Rounds up to a multiple of four counted from the start of the object's bytes: 5
                // becomes 8 and 8 stays 8. Where the data ends before the padding does, the
                // position stops at the end, so missing final padding is accepted.
                const size_t aligned = (m_Position + 3) & ~static_cast<size_t>(3);
                m_Position = aligned <= m_Size ? aligned : m_Size;
            }
            return true;
        }

        size_t Position() const { return m_Position; }

    private:
        // Returns false so that a caller can record the reason and leave in one statement.
        bool Fail(const std::string& what)
        {
            m_Error = what;
            return false;
        }

        const uint8_t* m_Data;
        size_t m_Size;
        size_t m_Position = 0;
        std::string& m_Error;
    };

    const char* KindName(DescriptionValue::Kind kind)
    {
        switch (kind)
        {
        case DescriptionValue::kNumber: return "a number";
        case DescriptionValue::kString: return "a string";
        case DescriptionValue::kBool: return "a bool";
        case DescriptionValue::kReference: return "a reference";
        case DescriptionValue::kNull: return "null";
        case DescriptionValue::kList: return "a list";
        case DescriptionValue::kStruct: return "a brace group";
        }
        return "a value";
    }

    bool IsFloatType(const std::string& type) { return type == "float" || type == "double"; }
    // Decides by the spelling of the type name; integer types that match none of these, char among
    // them, are treated as signed.
    bool IsUnsignedType(const std::string& type)
    {
        return type == "bool" || type.rfind("UInt", 0) == 0 || type.rfind("unsigned", 0) == 0;
    }

    // Parses a whole decimal or 0x number and checks it against the field's width. bits is set
    // only on success, and negative values come back in two's complement.
    bool ParseInteger(const std::string& text, bool isUnsigned, int width, uint64_t& bits)
    {
        const char* digits = text.c_str();
        // Looks past a sign to find the 0x prefix. The base is always given, so a leading zero
        // does not mean octal: 010 is ten.
        const char* body = (digits[0] == '-' || digits[0] == '+') ? digits + 1 : digits;
        const int base = (body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) ? 16 : 10;
        // The strto functions set errno on overflow but do not clear it, so an old value would
        // look like a failure.
        errno = 0;
        char* end = nullptr;
        const int bitsWidth = width * 8;
        if (digits[0] == '-')
        {
            const long long value = std::strtoll(digits, &end, base);
            // Text left over after the number, as in 12abc, is refused, and so is any minus sign
            // on an unsigned field.
            if (errno != 0 || end == digits || *end != '\0' || isUnsigned)
                return false;
            // One byte takes -128 but not -129. At 64 bits the shift is skipped, and the range
            // check of strtoll has already done the work.
            if (bitsWidth < 64 && value < -(1LL << (bitsWidth - 1)))
                return false;
            bits = static_cast<uint64_t>(value);
            return true;
        }
        const unsigned long long value = std::strtoull(digits, &end, base);
        if (errno != 0 || end == digits || *end != '\0')
            return false;
        // Signed fields take up to their positive maximum; fields of
        // unknown signedness (unnamed types) take the full unsigned range.
        const bool knownSigned = !isUnsigned;
        const int valueBits = knownSigned ? bitsWidth - 1 : bitsWidth;
        // A signed two-byte field has 15 value bits and takes up to 32767, an unsigned one up to
        // 65535. With 64 value bits the shift would be undefined, and every parsed value fits
        // anyway.
        if (valueBits < 64 && value > (1ULL << valueBits) - 1)
            return false;
        bits = value;
        return true;
    }

    // Stores the lowest byte first and drops the bits above width: -2 in two bytes becomes FE FF.
    void StoreBits(StoredValue& target, uint64_t bits, int width)
    {
        for (int i = 0; i < width; ++i)
            target.scalar[i] = static_cast<uint8_t>(bits >> (8 * i));
    }

    // The code point of text when it is exactly one UTF-8 character below
    // U+10000 (and no surrogate).
    bool SingleBasicPlaneCharacter(const std::string& text, uint32_t& unit)
    {
        // Checks the lead byte's length mark and the mark on each following byte, then joins their
        // payload bits. C3 A9 gives (3 << 6) | 0x29 = 0xE9. Empty text, several characters and
        // four-byte forms are refused.
        const unsigned char* b = reinterpret_cast<const unsigned char*>(text.data());
        const size_t n = text.size();
        if (n == 1 && b[0] < 0x80)
            unit = b[0];
        else if (n == 2 && (b[0] & 0xE0) == 0xC0 && (b[1] & 0xC0) == 0x80)
            unit = ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
        else if (n == 3 && (b[0] & 0xF0) == 0xE0 && (b[1] & 0xC0) == 0x80 && (b[2] & 0xC0) == 0x80)
            unit = ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
        else
            return false;
        // Overlong forms and surrogate halves are no character.
        if ((n == 2 && unit < 0x80) || (n == 3 && unit < 0x800) || (unit >= 0xD800 && unit <= 0xDFFF))
            return false;
        return true;
    }

    // Sets one leaf from a bool, a single character or a number, tried in that order. Every check
    // comes before the store, so a refused value leaves the leaf as it was.
    bool AssignLeaf(StoredValue& target, const DescriptionValue& value, std::string& error)
    {
        const TypeTree& tree = *target.type;
        const std::string type(tree.m_Type);
        const int width = tree.m_ByteSize;
        const std::string where = "field '" + std::string(tree.m_Name.c_str()) + "' of type '" + type + "'";
        if (value.kind == DescriptionValue::kBool)
        {
            // One-byte fields of any type take true and false as 1 and 0, not only those declared
            // bool.
            if (type != "bool" && width != 1)
            {
                error = where + " cannot take a bool";
                return false;
            }
            StoreBits(target, value.boolean ? 1 : 0, width);
            return true;
        }
        // Stores the character's own byte, so the text "7" gives 55 while the number 7 gives 7.
        // Longer text falls through to the refusal of non-numbers below.
        if (value.kind == DescriptionValue::kString && width == 1 && value.text.size() == 1 && type == "char")
        {
            target.scalar[0] = static_cast<uint8_t>(value.text[0]);
            return true;
        }
        // A script's char: one character of the basic plane, given as text,
        // stored as its UTF-16 code unit.
        if (value.kind == DescriptionValue::kString && width == 2 && type == "UInt16")
        {
            uint32_t unit = 0;
            if (!SingleBasicPlaneCharacter(value.text, unit))
            {
                error = where + " takes one character of the basic plane, not '" + value.text + "'";
                return false;
            }
            StoreBits(target, unit, width);
            return true;
        }
        if (value.kind != DescriptionValue::kNumber)
        {
            error = where + " cannot take " + KindName(value.kind);
            return false;
        }
        if (IsFloatType(type))
        {
            errno = 0;
            char* end = nullptr;
            const double parsed = std::strtod(value.text.c_str(), &end);
            // Non-finite values are taken only when spelled out, so that
            // files with broken numbers can be written on purpose.
            const bool spelledNonFinite = value.text == "nan" || value.text == "inf" || value.text == "-inf";
            // strtod also accepts spellings such as INF or infinity; these are refused, because
            // only the three exact forms above count as meant.
            if (errno == ERANGE || end == value.text.c_str() || *end != '\0' || (!std::isfinite(parsed) && !spelledNonFinite))
            {
                error = where + " cannot take '" + value.text + "'";
                return false;
            }
            if (width == 4)
            {
                const float single = static_cast<float>(parsed);
                // A number can fit a double but not a float: 1e39 turns infinite here and is
                // refused.
                if (!std::isfinite(single) && !spelledNonFinite)
                {
                    error = where + " cannot take '" + value.text + "' (out of range)";
                    return false;
                }
                std::memcpy(target.scalar, &single, 4);
            }
            else
                std::memcpy(target.scalar, &parsed, 8);
            return true;
        }
        uint64_t bits = 0;
        // A bool given as a number must be 0 or 1, though its byte could hold more.
        if (!ParseInteger(value.text, IsUnsignedType(type), width, bits) || (type == "bool" && bits > 1))
        {
            error = where + " cannot take '" + value.text + "'";
            return false;
        }
        StoreBits(target, bits, width);
        return true;
    }

    // Looks at direct children only and returns the first match. The pointer refers into
    // value.children and lasts only as long as that vector is not resized.
    StoredValue* ChildByName(StoredValue& value, const std::string& name)
    {
        for (StoredValue& child : value.children)
        {
            if (child.type->m_Name == name.c_str())
                return &child;
        }
        return nullptr;
    }

    // The array a list or an index applies to: the node itself, or the single
    // array child of a "vector", "map", "string" or similar wrapper.
    StoredValue* ArrayOf(StoredValue& value)
    {
        if (value.type->m_IsArray)
            return &value;
        if (value.children.size() == 1 && value.children[0].type->m_IsArray)
            return &value.children[0];
        return nullptr;
    }

    // The array must be a well-formed array node, because its data node is used without a null
    // test. Growing the vector may move its elements, so earlier pointers to them become invalid
    // and the returned reference holds only until the next append.
    StoredValue& AppendDefaultElement(StoredValue& array)
    {
        array.elements.emplace_back();
        MakeDefaultStoredValue(*ArrayDataNode(*array.type), array.elements.back());
        return array.elements.back();
    }
}

bool DecodeStoredValue(const TypeTree& tree, const uint8_t* data, size_t size, StoredValue& out, std::string& error)
{
    StoredValueDetail::Decoder decoder(data, size, error);
    if (!decoder.Decode(tree, out))
        return false;
    // Every byte must be accounted for. A tree that covers 12 of 16 bytes does not match the
    // object, and accepting it would lose the last 4 on encoding. By then out is already filled,
    // so callers must go by the result.
    if (decoder.Position() != size)
    {
        error = "the type tree describes " + std::to_string(decoder.Position()) + " of the " + std::to_string(size) +
            " stored bytes";
        return false;
    }
    return true;
}

// Appends the bytes of value in the order Decoder reads them. Padding is counted from the start of
// out, so out should be empty or a multiple of four long when an object begins.
void EncodeStoredValue(const StoredValue& value, std::vector<uint8_t>& out)
{
    const TypeTree& tree = *value.type;
    if (tree.m_IsArray)
    {
        // The count comes from the elements themselves, not from the stored count child, which
        // edits to the array do not update.
        const int32_t count = static_cast<int32_t>(value.elements.size());
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&count);
        out.insert(out.end(), bytes, bytes + 4);
        // The count is written here without a recursive call for its node, so the padding that
        // node may ask for has to be added by hand.
        if (StoredValueDetail::IsAligned(tree.m_Children.front()))
            out.resize((out.size() + 3) & ~static_cast<size_t>(3), 0);
        for (const StoredValue& element : value.elements)
            EncodeStoredValue(element, out);
    }
    else if (!value.children.empty())
    {
        for (const StoredValue& child : value.children)
            EncodeStoredValue(child, out);
    }
    else if (tree.m_ByteSize > 0)
        out.insert(out.end(), value.scalar, value.scalar + tree.m_ByteSize);
    // Fills with zero bytes, so a string of 5 characters after its 4-byte count takes 12 bytes,
    // not 9, when its node is aligned.
    if (StoredValueDetail::IsAligned(tree))
        out.resize((out.size() + 3) & ~static_cast<size_t>(3), 0);
}

// Discards whatever out held and builds the full shape of the type. Arrays start without elements
// but do get their count child, as a decoded array has.
void MakeDefaultStoredValue(const TypeTree& tree, StoredValue& out)
{
    out = StoredValue();
    out.type = &tree;
    if (tree.m_IsArray)
    {
        out.children.resize(1);
        MakeDefaultStoredValue(tree.m_Children.front(), out.children[0]);
        return;
    }
    out.children.resize(tree.m_Children.size());
    size_t i = 0;
    for (const TypeTree& child : tree.m_Children)
        MakeDefaultStoredValue(child, out.children[i++]);
}

// Requires the type prefix, both member names and 4-byte members, because the callers copy exactly
// four bytes to and from each. A pair with an 8-byte path ID is therefore handled as an ordinary
// compound.
bool IsReferenceNode(const TypeTree& tree)
{
    if (tree.m_Type.compare(0, 5, "PPtr<") != 0 || tree.m_Children.size() != 2)
        return false;
    return tree.m_Children.front().m_Name == "m_FileID" && tree.m_Children.back().m_Name == "m_PathID" &&
        tree.m_Children.front().m_ByteSize == 4 && tree.m_Children.back().m_ByteSize == 4;
}

// The visitor gets copies of the two numbers, which are written back afterwards, so it can
// redirect a reference by changing its arguments. Null references are visited too. The visitor
// should not resize the tree it is called from.
void ForEachStoredReference(StoredValue& value, const std::function<void(int32_t& fileID, int32_t& pathID)>& visit)
{
    if (IsReferenceNode(*value.type))
    {
        int32_t fileID = 0;
        int32_t pathID = 0;
        std::memcpy(&fileID, value.children[0].scalar, 4);
        std::memcpy(&pathID, value.children[1].scalar, 4);
        visit(fileID, pathID);
        std::memcpy(value.children[0].scalar, &fileID, 4);
        std::memcpy(value.children[1].scalar, &pathID, 4);
        return;
    }
    for (StoredValue& child : value.children)
        ForEachStoredReference(child, visit);
    for (StoredValue& element : value.elements)
        ForEachStoredReference(element, visit);
}

// Follows the path from root, one step by name or by index. This is not a pure lookup: an index
// just past the end adds a default element, which stays even if a later step fails. The result
// points into the tree and is invalidated when an array that holds it grows.
StoredValue* FindStoredValue(StoredValue& root, const std::vector<FieldPathStep>& path, std::string& error)
{
    StoredValue* current = &root;
    for (const FieldPathStep& step : path)
    {
        // A negative index marks a step by field name.
        if (step.index < 0)
        {
            StoredValue* child = StoredValueDetail::ChildByName(*current, step.name);
            if (child == nullptr)
            {
                error = "'" + std::string(current->type->m_Type.c_str()) + "' has no field '" + step.name + "'";
                return nullptr;
            }
            current = child;
            continue;
        }
        StoredValue* array = StoredValueDetail::ArrayOf(*current);
        if (array == nullptr)
        {
            error = "'" + std::string(current->type->m_Name.c_str()) + "' is not an array";
            return nullptr;
        }
        const size_t index = static_cast<size_t>(step.index);
        // Equal to the size is allowed, as it means append. With 2 elements, 0 and 1 exist, 2 adds
        // one and 3 is an error, so a description must fill an array in order without gaps.
        if (index > array->elements.size())
        {
            error = "index " + std::to_string(index) + " is beyond the " + std::to_string(array->elements.size()) +
                " elements of '" + std::string(current->type->m_Name.c_str()) + "'";
            return nullptr;
        }
        current = index == array->elements.size() ? &StoredValueDetail::AppendDefaultElement(*array)
                                                   : &array->elements[index];
    }
    return current;
}

// Picks the rule by the kind of value and the shape of the target, and calls itself for list items
// and group members. It writes as it goes, so a false result can leave target partly changed.
bool AssignStoredValue(StoredValue& target, const DescriptionValue& value, std::string& error)
{
    using StoredValueDetail::KindName;
    const TypeTree& tree = *target.type;
    const std::string where = "field '" + std::string(tree.m_Name.c_str()) + "' of type '" + std::string(tree.m_Type.c_str()) + "'";

    if (IsReferenceNode(tree) && (value.kind == DescriptionValue::kReference || value.kind == DescriptionValue::kNull))
    {
        // Null is stored as file ID 0 and path ID 0.
        const int32_t fileID = value.kind == DescriptionValue::kNull ? 0 : value.fileID;
        const int32_t pathID = value.kind == DescriptionValue::kNull ? 0 : value.pathID;
        std::memcpy(target.children[0].scalar, &fileID, 4);
        std::memcpy(target.children[1].scalar, &pathID, 4);
        return true;
    }
    // Fields that are references were dealt with above, so one of these kinds here has met a field
    // of another type.
    if (value.kind == DescriptionValue::kReference || value.kind == DescriptionValue::kNull)
    {
        error = where + " is not a reference";
        return false;
    }

    if (value.kind == DescriptionValue::kString || value.kind == DescriptionValue::kList)
    {
        // Without an array the value falls through: text may still suit a single character leaf,
        // while a list ends in an error.
        if (StoredValue* array = StoredValueDetail::ArrayOf(target))
        {
            const TypeTree& data = *StoredValueDetail::ArrayDataNode(*array->type);
            // The new value replaces the old contents; nothing is appended to them.
            array->elements.clear();
            if (value.kind == DescriptionValue::kString)
            {
                if (data.m_ByteSize != 1 || !data.m_Children.empty())
                {
                    error = where + " cannot take a string";
                    return false;
                }
                // Makes one element per byte, not per character, so a two-byte UTF-8 letter adds
                // two.
                for (char c : value.text)
                    StoredValueDetail::AppendDefaultElement(*array).scalar[0] = static_cast<uint8_t>(c);
                return true;
            }
            for (const DescriptionValue& item : value.items)
            {
                // The new element is filled before the next append, which could move it and
                // invalidate the reference.
                if (!AssignStoredValue(StoredValueDetail::AppendDefaultElement(*array), item, error))
                    return false;
            }
            return true;
        }
    }

    if (value.kind == DescriptionValue::kStruct)
    {
        // An array node has its count as a child but no members to set, so it is refused by its
        // own test. A reference field does have members and may be written as a group.
        if (target.children.empty() || tree.m_IsArray)
        {
            error = where + " cannot take a brace group";
            return false;
        }
        // Counts unnamed items only; a named item does not move it. For members x, y, z the group
        // {1, z = 3, 2} sets x to 1, z to 3 and y to 2.
        size_t next = 0;
        for (size_t i = 0; i < value.items.size(); ++i)
        {
            StoredValue* member = nullptr;
            // Needs names to be as long as items, with an empty string for each item given by
            // position.
            if (value.names[i].empty())
            {
                if (next >= target.children.size())
                {
                    error = where + " has only " + std::to_string(target.children.size()) + " members";
                    return false;
                }
                member = &target.children[next++];
            }
            else
            {
                member = StoredValueDetail::ChildByName(target, value.names[i]);
                if (member == nullptr)
                {
                    error = where + " has no member '" + value.names[i] + "'";
                    return false;
                }
            }
            if (!AssignStoredValue(*member, value.items[i], error))
                return false;
        }
        return true;
    }

    // Keeps compounds and arrays away from AssignLeaf, which writes only to the scalar; a number
    // given to a struct would otherwise be stored where the encoder never looks.
    if (!target.children.empty() || tree.m_IsArray)
    {
        error = where + " cannot take " + KindName(value.kind);
        return false;
    }
    return StoredValueDetail::AssignLeaf(target, value, error);
}

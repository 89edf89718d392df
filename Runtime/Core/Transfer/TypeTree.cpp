// TypeTree nodes: default values, copy, layout comparison, path look-up and
// a readable dump.
#include "Runtime/Core/Transfer/TypeTree.h"

#include <cstdio>
#include <cstring>

// Each node owns its children by value in a list and points back to its father, so code that adds
// or copies nodes has to keep both directions in step. Copying is recursive and goes through the
// assignment operator, which takes over the layout but leaves a node's place in its own tree
// alone. Comparison, path look-up and the dump walk the same child lists without changing them.
TypeTree::TypeTree()
    : m_Father(nullptr)
    , m_ByteSize(-1)
    , m_Index(-1)
    , m_IsArray(0)
    , m_Version(1)
    , m_MetaFlag(kNoMetaFlags)
    , m_ByteOffset(-1)
    , m_DirectPtr(nullptr)
{
}

// The default constructor runs first because the assignment leaves father, byte offset and data
// pointer untouched; without it they would be indeterminate.
TypeTree::TypeTree(const TypeTree& other) : TypeTree()
{
    *this = other;
}

TypeTree& TypeTree::operator=(const TypeTree& other)
{
    if (this == &other)
        return *this;
    // Copying an ancestor into one of its descendants would rewrite the
    // source while it is read: copy from a detached duplicate instead.
    for (const TypeTree* father = m_Father; father != nullptr; father = father->m_Father)
    {
        if (father == &other)
        {
            // The duplicate has no father and is not part of this tree, so the second assignment
            // does not find it among the ancestors and the detour is taken only once.
            TypeTree duplicate(other);
            return *this = duplicate;
        }
    }

    // Children are assigned in place so that existing child addresses stay
    // valid; surplus ones go, missing ones are appended.
    TypeTreeList::iterator mine = m_Children.begin();
    TypeTreeList::const_iterator theirs = other.m_Children.begin();
    for (; mine != m_Children.end() && theirs != other.m_Children.end(); ++mine, ++theirs)
        *mine = *theirs;
    // With three children here and one in other, the last two go; when this list is the shorter
    // one, mine is already at the end and nothing is erased.
    m_Children.erase(mine, m_Children.end());
    for (; theirs != other.m_Children.end(); ++theirs)
        m_Children.emplace_back() = *theirs;
    // Appended children still have a null father at this point, since assigning to them does not
    // set it.
    for (TypeTree& child : m_Children)
        child.m_Father = this;

    m_Type = other.m_Type;
    m_Name = other.m_Name;
    m_ByteSize = other.m_ByteSize;
    m_Index = other.m_Index;
    m_IsArray = other.m_IsArray;
    m_Version = other.m_Version;
    m_MetaFlag = other.m_MetaFlag;
    return *this;
}

// Only this node's side of the father link is cleared: a node held in a father's list stays listed
// there. Pointers to former descendants become invalid.
void TypeTree::Reset()
{
    m_Children.clear();
    m_Father = nullptr;
    m_Type.clear();
    m_Name.clear();
    m_ByteSize = -1;
    m_Index = -1;
    m_IsArray = 0;
    m_Version = 1;
    m_MetaFlag = kNoMetaFlags;
    m_ByteOffset = -1;
    m_DirectPtr = nullptr;
}

TypeTree& TypeTree::AddChild()
{
    TypeTree& child = m_Children.emplace_back();
    child.m_Father = this;
    return child;
}

bool TypeTree::IsEqual(const TypeTree& a, const TypeTree& b)
{
    if (a.m_ByteSize != b.m_ByteSize || a.m_Version != b.m_Version)
        return false;
    // Alignment changes where the following bytes lie, so this bit counts as layout while bits
    // such as kMetaStrongReference do not.
    if ((a.m_MetaFlag & kMetaAlignBytes) != (b.m_MetaFlag & kMetaAlignBytes))
        return false;
    if (a.m_Name != b.m_Name || a.m_Type != b.m_Type)
        return false;
    // Equal counts let the loop below test only i against its end.
    if (a.m_Children.size() != b.m_Children.size())
        return false;
    TypeTreeList::const_iterator i = a.m_Children.begin();
    TypeTreeList::const_iterator j = b.m_Children.begin();
    for (; i != a.m_Children.end(); ++i, ++j)
    {
        if (!IsEqual(*i, *j))
            return false;
    }
    return true;
}

namespace TypeTreeDetail
{
    // Node is deduced as const or non-const TypeTree, so both public overloads share this walk.
    template<class Node>
    Node* FindByPath(Node& node, const char* path)
    {
        if (path == nullptr)
            return nullptr;
        Node* current = &node;
        const char* component = path;
        for (;;)
        {
            // For "m_Name.Array" the first component has length 6; the next round starts after the
            // dot, finds no further one and takes the remaining 5 characters.
            const char* dot = std::strchr(component, '.');
            size_t length = dot != nullptr ? static_cast<size_t>(dot - component) : std::strlen(component);
            Node* match = nullptr;
            for (auto& child : current->m_Children)
            {
                if (child.m_Name.size() == length && std::memcmp(child.m_Name.data(), component, length) == 0)
                {
                    // The first match is final: there is no return to a later sibling of the same
                    // name if the rest of the path fails below this one.
                    match = &child;
                    break;
                }
            }
            if (match == nullptr)
                return nullptr;
            current = match;
            if (dot == nullptr)
                return current;
            component = dot + 1;
        }
    }

    void AppendNode(const TypeTree& node, int depth, std::string& out)
    {
        out.append(static_cast<size_t>(depth) * 2, ' ');
        out.append(node.m_Name.data(), node.m_Name.size());
        out += " (";
        out.append(node.m_Type.data(), node.m_Type.size());
        out += ") size ";
        out += std::to_string(node.m_ByteSize);
        out += " index ";
        out += std::to_string(node.m_Index);
        if (node.m_IsArray)
            out += " array";
        if (node.m_Version != 1)
            out += " version " + std::to_string(node.m_Version);
        // The longest text is "0x" with eight digits and the terminator, 11 characters.
        char flags[16];
        std::snprintf(flags, sizeof(flags), "0x%x", node.m_MetaFlag);
        out += " flags ";
        out += flags;
        out += '\n';
        for (const TypeTree& child : node.m_Children)
            AppendNode(child, depth + 1, out);
    }
}

const TypeTree* FindTypeTreeNodeByPath(const TypeTree& node, const char* path)
{
    return TypeTreeDetail::FindByPath(node, path);
}

TypeTree* FindTypeTreeNodeByPath(TypeTree& node, const char* path)
{
    return TypeTreeDetail::FindByPath(node, path);
}

std::string TypeTreeToString(const TypeTree& tree)
{
    std::string out;
    TypeTreeDetail::AppendNode(tree, 0, out);
    return out;
}

// TypeTree: the in-memory description of an object's serialized layout, one
// node per transferred field, nested as the transfer routine nests them.
// Built by TypeTreeTransfer; used to compare the layouts of two objects
// before copying one into the other, to find a field by a dotted path, and to
// describe script fields. Trees are never read from or written to files.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Transfer/TransferFlags.h"

#include <cstdint>
#include <list>
#include <string>

class TypeTree
{
public:
    typedef std::basic_string<char, std::char_traits<char>, MemoryLabelAllocator<char, kMemTypeTree>> TypeTreeString;
    // A list keeps the address of every node while siblings are appended
    // (the builder holds pointers to the open nodes).
    typedef std::list<TypeTree, MemoryLabelAllocator<TypeTree, kMemTypeTree>> TypeTreeList;

    // The default node: no children, no father, empty type and name,
    // byteSize -1, index -1, not an array, version 1, no meta flags,
    // byteOffset -1, no data pointer.
    TypeTree();
    // Copies like operator=; the copy has no father and no offset or data
    // pointer of its own (a list needs copyable elements).
    TypeTree(const TypeTree& other);
    // Copies other's children (assigned in place, surplus destroyed, missing
    // appended, each re-fathered to this node) and its type, name, byteSize,
    // index, isArray, version and metaFlags. This node's father, byteOffset
    // and dataPointer stay as they were.
    TypeTree& operator=(const TypeTree& other);

    // Back to the default node (children destroyed, father cleared).
    void Reset();

    // Equal layouts: byteSize, name, type, version and the alignment bit
    // (kMetaAlignBytes) equal, and the same number of children, pairwise
    // equal in order. Index, isArray, other meta bits, offsets, data
    // pointers and fathers are not compared.
    static bool IsEqual(const TypeTree& a, const TypeTree& b);

    // Appends a default child whose father is this node; the reference stays
    // valid while further children are appended.
    TypeTree& AddChild();

    TypeTreeList m_Children;
    TypeTree* m_Father;
    TypeTreeString m_Type;
    TypeTreeString m_Name;
    int32_t m_ByteSize;
    int32_t m_Index;
    int32_t m_IsArray;
    int32_t m_Version;
    MetaFlags m_MetaFlag;
    int32_t m_ByteOffset;
    void* m_DirectPtr;
};

// Follows a dotted path of child names from node ("m_Name.Array"): each
// component is matched, exactly and case-sensitively, against the children
// of the node reached so far, first match in order; the node's own name is
// not part of the path. Null when a component has no match. An empty
// component matches only a child with an empty name.
const TypeTree* FindTypeTreeNodeByPath(const TypeTree& node, const char* path);
TypeTree* FindTypeTreeNodeByPath(TypeTree& node, const char* path);

// A readable dump of the tree, one node per line indented by depth, for
// error messages and tests.
std::string TypeTreeToString(const TypeTree& tree);

// An object's stored bytes decoded by its type tree into a tree of values,
// so that the data build can change single fields by name and encode the
// object again. Only the layout the type tree gives is known: scalars by
// their byte size, arrays by their "size"/"data" children, alignment by the
// align mark of a node.
#pragma once

#include "Tools/DataBuild/DataDescription.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TypeTree;

struct StoredValue
{
    const TypeTree* type = nullptr;
    uint8_t scalar[8] = {};            // a leaf's bytes (type->m_ByteSize of them)
    std::vector<StoredValue> children; // one per child node (an array's "size" first)
    std::vector<StoredValue> elements; // an array node's elements (of its "data" node)
};

// Decodes size bytes by tree. False with a message in error when the bytes
// do not follow the tree: too few bytes, a negative or impossible count, a
// leaf of an unknown width, or bytes left over at the end.
bool DecodeStoredValue(const TypeTree& tree, const uint8_t* data, size_t size, StoredValue& out, std::string& error);
// Appends the value's bytes; an array's count is its element count.
void EncodeStoredValue(const StoredValue& value, std::vector<uint8_t>& out);
// A value of the node's shape with zero scalars and empty arrays.
void MakeDefaultStoredValue(const TypeTree& tree, StoredValue& out);

// Whether the node is a persistent reference ("PPtr<...>" with "m_FileID"
// and "m_PathID").
bool IsReferenceNode(const TypeTree& tree);

// Calls visit on every reference value in the tree, elements included, with
// its file ID and path ID slots.
void ForEachStoredReference(StoredValue& value, const std::function<void(int32_t& fileID, int32_t& pathID)>& visit);

// Finds the value a field path names below root (root's own name is not part
// of the path). An index one past the last element appends a default
// element. Null with a message in error when a step does not match.
StoredValue* FindStoredValue(StoredValue& root, const std::vector<FieldPathStep>& path, std::string& error);

// Sets target from a description value, checking that the value fits the
// node: numbers in range for their type, strings for "string" nodes and
// byte or char arrays, lists for arrays, braces for compounds, references
// and null for "PPtr<...>" nodes. False with a message in error otherwise.
bool AssignStoredValue(StoredValue& target, const DescriptionValue& value, std::string& error);

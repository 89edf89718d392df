// Stored classes for the data-build tests, registered under the engine's
// class ids and names of EditorExtension, Component and Transform but kept in
// their own namespace, so the engine's classes of those names never clash
// with them.
//
// EditorExtension stores one field of every shape the data build edits;
// Component (derived from it) adds a map and a vector of strings; Transform
// adds a string without the alignment its type tree claims, the kind of
// mismatch the encoder must refuse.
#pragma once

#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace DataBuildTestClasses
{
    class EditorExtension : public Object
    {
        NUVRA_OBJECT_CLASS(EditorExtension, Object)
        NUVRA_DECLARE_OBJECT_SERIALIZE()
    public:
        EditorExtension(MemoryLabel label, ObjectCreationMode mode) : Object(label, mode) {}
        void Reset() override;

        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            Super::Transfer(transfer);
            transfer.Transfer(m_Count, "m_Count");
            transfer.Transfer(m_Flag, "m_Flag");
            transfer.Align();
            transfer.Transfer(m_Scale, "m_Scale");
            transfer.Transfer(m_Label, "m_Label");
            transfer.Align();
            transfer.Transfer(m_Target, "m_Target");
            transfer.Transfer(m_Links, "m_Links");
            transfer.Transfer(m_Pairs, "m_Pairs");
            transfer.Transfer(m_Short, "m_Short");
            transfer.Transfer(m_Small, "m_Small");
            transfer.Align();
            transfer.Transfer(m_Precise, "m_Precise");
        }

        int m_Count = 0;
        bool m_Flag = false;
        float m_Scale = 0;
        std::string m_Label;
        PPtr<Object> m_Target;
        std::vector<PPtr<Object>> m_Links;
        std::vector<std::pair<int, PPtr<Object>>> m_Pairs;
        short m_Short = 0;
        unsigned char m_Small = 0;
        double m_Precise = 0;
    };

    // Containers whose elements are strings, padded inside the container.
    class Component : public EditorExtension
    {
        NUVRA_OBJECT_CLASS(Component, EditorExtension)
        NUVRA_DECLARE_OBJECT_SERIALIZE()
    public:
        Component(MemoryLabel label, ObjectCreationMode mode) : EditorExtension(label, mode) {}

        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            Super::Transfer(transfer);
            transfer.Transfer(m_Container, "m_Container");
            transfer.Transfer(m_Names, "m_Names");
        }

        std::map<std::string, PPtr<Object>> m_Container;
        std::vector<std::string> m_Names;
    };

    // A string without the alignment its type tree claims.
    class Transform : public Component
    {
        NUVRA_OBJECT_CLASS(Transform, Component)
        NUVRA_DECLARE_OBJECT_SERIALIZE()
    public:
        Transform(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
        void Reset() override;

        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            Super::Transfer(transfer);
            transfer.Transfer(m_Note, "m_Note");  // no Align: the tree says aligned, the bytes are not
            transfer.Transfer(m_Small, "m_Tail");
        }

        std::string m_Note;
    };

    void RecordClassCallbacks_EditorExtension();
    void RecordClassCallbacks_Component();
    void RecordClassCallbacks_Transform();

    // The object registry with the three classes above (and nothing else)
    // registered, for the length of one test.
    class DataBuildClassTest : public ::testing::Test
    {
    protected:
        void SetUp() override;
        void TearDown() override;
    };
}

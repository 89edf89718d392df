// Stored classes for the data-build tests, registered under the engine's
// class ids and names of EditorExtension and Component but kept in their own
// namespace, so the engine's classes of those names never clash with them.
//
// EditorExtension stores one field of every shape the data build edits;
// Component (derived from it) adds a string without the alignment its type
// tree claims, the kind of mismatch the encoder must refuse.
#pragma once

#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Loading/Transfer/PPtr.h"
#include "Runtime/Loading/Transfer/TypeTreeTransfer.h"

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

    class Component : public EditorExtension
    {
        NUVRA_OBJECT_CLASS(Component, EditorExtension)
        NUVRA_DECLARE_OBJECT_SERIALIZE()
    public:
        Component(MemoryLabel label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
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

    // The object registry with the two classes above (and nothing else)
    // registered, for the length of one test.
    class DataBuildClassTest : public ::testing::Test
    {
    protected:
        void SetUp() override;
        void TearDown() override;
    };
}

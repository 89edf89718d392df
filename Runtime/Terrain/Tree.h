// The component of tree prefabs: each time its mesh renderer is about to be
// drawn it hands the renderer the wind blowing there, as the "_Wind"
// vector in the tree's own space, so a tree placed as an ordinary object
// sways like the terrain's trees.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Objects/ClassRegistry.h"

class Tree : public Component
{
    NUVRA_OBJECT_CLASS(Tree, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Tree(MemoryLabel label, ObjectCreationMode mode);

    static void InitializeClass();
    static void CleanupClass();

    uint32_t GetSupportedMessages() override { return kHasOnWillRenderObject; }
    void OnWillRenderObject();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }
};

void RecordClassCallbacks_Tree();

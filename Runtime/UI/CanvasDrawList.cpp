/*
 * Keeps the items and the slots that index them in step: attaching appends one of each, while
 * detaching blanks the list's entry and leaves the item in place until the next clear.
 */
#include "Runtime/UI/CanvasDrawList.h"

void CanvasDrawList::Attach(CanvasDrawSlot& slot)
{
    // A placeholder adds an item without a slot, so the two indices can differ: after one slot and
    // one placeholder, the next slot gets back-pointer 1 and item 2.
    slot.backPointerIndex = int32_t(slots.size());
    slot.itemIndex = int32_t(items.size());
    slot.list = this;
    items.emplace_back();
    slots.push_back(&slot);
    itemsDirty = 1;
    listDirty = 1;
}

void CanvasDrawList::Detach(CanvasDrawSlot& slot)
{
    if (slot.list != nullptr)
    {
        CanvasDrawList& owner = *slot.list;
        // Nulled, not erased: erasing would shift the later entries away from the backPointerIndex
        // their slots hold.
        if (slot.backPointerIndex >= 0 && size_t(slot.backPointerIndex) < owner.slots.size())
            owner.slots[size_t(slot.backPointerIndex)] = nullptr;
        slot.SetDetached();
    }
    itemsDirty = 1;
    listDirty = 1;
}

CanvasDrawItem& CanvasDrawList::AppendPlaceholder()
{
    items.emplace_back();
    return items.back();
}

void CanvasDrawList::Clear()
{
    for (CanvasDrawSlot* slot : slots)
        if (slot != nullptr && slot->list == this)
            slot->SetDetached();
    slots.clear();
    items.clear();
}

void CanvasDrawList::Destroy()
{
    Clear();
    std::vector<CanvasDrawSlot*>().swap(slots);
    std::vector<CanvasDrawItem>().swap(items);
}

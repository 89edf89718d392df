/*
 * Freed ids form a chain through the link vector; a head equal to its size means none is free.
 */
#include "Runtime/Core/Utility/IdAllocator.h"

uint32_t IdAllocator::AllocateId()
{
    if (m_Head == m_Links.size())
        m_Links.push_back(m_Head + 1);
    const uint32_t id = m_Head;
    m_Head = m_Links[id];
    return id;
}

void IdAllocator::FreeId(uint32_t id)
{
    if (id == 0 || id >= m_Links.size())
        return;
    m_Links[id] = m_Head;
    m_Head = id;
}

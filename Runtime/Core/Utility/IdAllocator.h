// Small positive ids handed out and taken back; freed ids are reused
// last-freed-first, fresh ids count up from 1. Not thread-safe.
#pragma once

#include <cstdint>
#include <vector>

class IdAllocator
{
public:
    uint32_t AllocateId();
    // Ids never handed out are ignored.
    void FreeId(uint32_t id);

private:
    // links[id] is the id that follows id in the free chain.
    std::vector<uint32_t> m_Links { 0 };
    uint32_t m_Head = 1;
};

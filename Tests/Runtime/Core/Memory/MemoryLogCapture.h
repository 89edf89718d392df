// Test helper for the memory tests: sends the log's output into memory while
// it lives, so a test can check the exact texts that were reported.
#pragma once

#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

class MemoryLogCapture
{
public:
    MemoryLogCapture() : m_Previous(GetLogOutputStream())
    {
        m_Stream = open_memstream(&m_Buffer, &m_Size);
        SetLogOutputStream(m_Stream);
    }
    ~MemoryLogCapture()
    {
        SetLogOutputStream(m_Previous);
        std::fclose(m_Stream);
        std::free(m_Buffer);
    }
    MemoryLogCapture(const MemoryLogCapture&) = delete;
    MemoryLogCapture& operator=(const MemoryLogCapture&) = delete;

    std::string Text()
    {
        std::fflush(m_Stream);
        return std::string(m_Buffer, m_Size);
    }
    bool Contains(const std::string& text) { return Text().find(text) != std::string::npos; }

private:
    FILE* m_Previous;
    FILE* m_Stream;
    char* m_Buffer = nullptr;
    size_t m_Size = 0;
};

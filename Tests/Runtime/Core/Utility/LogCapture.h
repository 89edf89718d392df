// Test helper: redirects the log's output stream into memory for the lifetime
// of the object, so a test can assert on exact printed lines. Restores the
// previous stream when destroyed.
#pragma once

#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

class LogCapture
{
public:
    LogCapture()
        : m_Previous(GetLogOutputStream())
        , m_Buffer(nullptr)
        , m_Size(0)
        , m_Start(0)
    {
        m_Stream = open_memstream(&m_Buffer, &m_Size);
        SetLogOutputStream(m_Stream);
    }

    ~LogCapture()
    {
        SetLogOutputStream(m_Previous);
        fclose(m_Stream);
        free(m_Buffer);
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Everything printed since construction (or the last Clear).
    std::string Text()
    {
        fflush(m_Stream);
        return std::string(m_Buffer + m_Start, m_Size - m_Start);
    }

    FILE* Stream() const { return m_Stream; }

    bool Contains(const std::string& text) { return Text().find(text) != std::string::npos; }

    void Clear()
    {
        fflush(m_Stream);
        m_Start = m_Size;
    }

private:
    FILE* m_Previous;
    FILE* m_Stream;
    char* m_Buffer;
    size_t m_Size;
    size_t m_Start;
};

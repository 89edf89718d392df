// Points the log's output stream at a temporary file for the life of the
// object, so a test can read back exactly what the engine printed.
#pragma once

#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdio>
#include <string>

class CapturedConsole
{
public:
    CapturedConsole() : m_File(std::tmpfile()) { SetLogOutputStream(m_File); }
    ~CapturedConsole()
    {
        SetLogOutputStream(stdout);
        std::fclose(m_File);
    }
    CapturedConsole(const CapturedConsole&) = delete;
    CapturedConsole& operator=(const CapturedConsole&) = delete;

    std::string Text() const
    {
        std::fflush(m_File);
        std::string text;
        std::rewind(m_File);
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, m_File)) > 0)
            text.append(buffer, n);
        std::fseek(m_File, 0, SEEK_END);
        return text;
    }
    bool Contains(const std::string& piece) const { return Text().find(piece) != std::string::npos; }

private:
    FILE* m_File;
};

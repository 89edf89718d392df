// CGProgram: a text asset kept for the shader programs of older data. It adds
// two strings to the text asset, empty unless set, and stores only the text
// asset's own fields; nothing in the engine reads its text.
#pragma once

#include "Runtime/Mono/TextAsset.h"

#include <string>

class CGProgram : public TextAsset
{
    NUVRA_OBJECT_CLASS(CGProgram, TextAsset)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    CGProgram(MemoryLabel label, ObjectCreationMode mode) : TextAsset(label, mode) {}
    ~CGProgram() override = default;

    // The second of the two strings.
    const std::string& GetScriptClassName() const override { return m_ProgramName; }

    void SetProgramStrings(const std::string& source, const std::string& name)
    {
        m_ProgramSource = source;
        m_ProgramName = name;
    }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }

private:
    std::string m_ProgramSource;
    std::string m_ProgramName;
};

void RecordClassCallbacks_CGProgram();

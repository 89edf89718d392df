// TextAsset: a text or binary blob stored as an asset (configuration tables,
// localised texts, other data scripts read), and the base of the assets that
// carry source text (scripts, shaders, shader programs). It holds the text and
// the path it was imported from. Stored form after the NamedObject part:
// "m_Script" then "m_PathName", both of type "string" (length, bytes, padding
// to 4); no object references.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <string>

class TextAsset : public NamedObject
{
    NUVRA_OBJECT_CLASS(TextAsset, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    TextAsset(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    ~TextAsset() override = default;

    // Takes the text. Unless skipCheck is set, text that is not valid UTF-8
    // (so scripts could not read it as a string) keeps only its bytes up to
    // 126: every byte from 127 to 255 is dropped, valid characters elsewhere in
    // it too. Always true.
    virtual bool SetScriptText(const std::string& text, bool skipCheck);
    // SetScriptText with the check. Shaders take their text unchanged.
    virtual bool SetScript(const std::string& text) { return SetScriptText(text, false); }
    // The managed class the asset's text declares: the one shared empty
    // string for a plain text asset; scripts answer their class name.
    virtual const std::string& GetScriptClassName() const;

    // Takes the text unchanged, without any check.
    void SetScriptRaw(const std::string& text) { m_Script = text; }

    const std::string& GetScript() const { return m_Script; }
    const std::string& GetPathName() const { return m_PathName; }
    void SetPathName(const std::string& path) { m_PathName = path; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(m_Script, "m_Script");
            transfer.Align();
            transfer.Transfer(m_PathName, "m_PathName");
            transfer.Align();
        }
    }

private:
    std::string m_PathName;
    // Any byte values; the length is explicit.
    std::string m_Script;
};

// Whether bytes are well-formed UTF-8 (no overlong forms, surrogates or code
// points above U+10FFFF; NUL bytes count as characters).
bool IsValidUTF8(const char* bytes, size_t length);

// Records the class with the class registry (the script host module's
// class-recording step).
void RecordClassCallbacks_TextAsset();

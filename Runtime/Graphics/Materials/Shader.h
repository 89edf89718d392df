// Shader: the asset holding the text of one shader in the shader language
// and the runtime shader built from it. A shader whose text cannot be built
// here draws with the error shader's runtime shader (the default runtime
// shader). Shaders are found by the name their text declares.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Mono/TextAsset.h"

#include <string>
#include <vector>

namespace Prismol
{
class Pass;
class PropertySheet;
class RuntimeShader;
}

class Shader : public TextAsset
{
    NUVRA_OBJECT_CLASS(Shader, TextAsset)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Shader(MemoryLabel label, ObjectCreationMode mode);
    ~Shader() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void AwakeFromLoadThreaded() override;
    bool ReleaseMainThreadResources() override;
    // The name the text declares.
    const char* GetName() const override { return m_ParsedName.c_str(); }
    const std::string& GetShaderName() const { return m_ParsedName; }

    // Stores the text unchanged, parses and prepares it; true when it built.
    bool SetScript(const std::string& text) override;
    // Builds the runtime shader from `text`; falls back to the default
    // runtime shader with a console line when it does not build.
    void Parse(const char* text, size_t length);
    void ParseIfNeeded();
    void PrepareRuntimeShader();

    // Null only before the error shader exists.
    Prismol::RuntimeShader* GetRuntimeShader() const { return m_RuntimeShader; }
    bool IsSupported() const;
    int GetActiveSubShaderIndex() const;
    Prismol::Pass* GetShadowCasterPass() const { return m_ShadowCasterPass; }
    Prismol::Pass* GetShadowCollectorPass() const { return m_ShadowCollectorPass; }
    int FindSubShaderWithTag(int tag, int value) const;
    int GetMaximumLOD() const;
    void SetMaximumLOD(int lod);

    const std::vector<PPtr<Shader>>& GetDependencies() const { return m_Dependencies; }
    bool IsBaked() const { return m_ShaderIsBaked; }

    // The loaded shader whose text declares `name` (the last ordinary one;
    // a hidden engine shader only when no ordinary one has the name), else
    // the one carrying the name's current alias; pending shaders are parsed
    // first; null when none. A shader being built answers null, which ends
    // shaders that refer to each other.
    static Shader* Find(const std::string& name);
    // A name the text refers to: among the dependencies when baked, else
    // among all loaded shaders (then remembered as a dependency).
    Shader* FindShaderForBuild(const std::string& name);

    // The error shader, made from the engine's own text on first use.
    static Shader* GetErrorShader();
    static Prismol::RuntimeShader* GetDefaultRuntimeShader();
    // Shaders whose programs failed while drawing switch to the default
    // runtime shader at the end of the camera's rendering or the frame.
    static void AddFailedShader(Shader* shader);
    static void ResetFailedShaders();
    static void ReloadAllShaders();
    static void SetGlobalMaximumLOD(int lod);
    // Forgets the error shader and the default runtime shader.
    static void Shutdown();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Dependencies, "m_Dependencies");
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            // Written shaders are always baked: their references travel with
            // them.
            bool baked = TransferFunction::IsWriting() ? true : m_ShaderIsBaked;
            transfer.Transfer(baked, "m_ShaderIsBaked");
            transfer.Align();
            if constexpr (TransferFunction::IsReading())
                m_ShaderIsBaked = baked;
        }
    }

private:
    void DropRuntimeShader();

    Prismol::RuntimeShader* m_RuntimeShader = nullptr;
    Prismol::Pass* m_ShadowCasterPass = nullptr;
    Prismol::Pass* m_ShadowCollectorPass = nullptr;
    std::string m_ParsedName;
    std::vector<PPtr<Shader>> m_Dependencies;
    bool m_ShaderIsBaked = false;
    bool m_NeedsParse = false;
    bool m_Building = false;
};

void RecordClassCallbacks_Shader();

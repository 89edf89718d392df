// The project's graphics settings: the shaders every build includes. A
// settings manager loaded from the main data file (slot 6); the list does not
// change after loading.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <vector>

struct GraphicsSettingsShaderReference
{
    static const char* GetClassStringStatic() { return "Shader"; }
};

// Run by the class's initialise and clean-up steps; the renderers set them to
// make and destroy their scene render manager.
struct GraphicsSettingsClassHooks
{
    void (*initialize)() = nullptr;
    void (*cleanup)() = nullptr;
};
GraphicsSettingsClassHooks& GetGraphicsSettingsClassHooks();

class GraphicsSettings : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(GraphicsSettings, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    GraphicsSettings(MemoryLabel label, ObjectCreationMode mode);

    // Leaves the loaded list as it is.
    void Reset() override {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.SetVersion(2);
        transfer.Transfer(m_AlwaysIncludedShaders, "m_AlwaysIncludedShaders");
    }

    const std::vector<PPtr<GraphicsSettingsShaderReference>>& GetAlwaysIncludedShaders() const
    {
        return m_AlwaysIncludedShaders;
    }

private:
    std::vector<PPtr<GraphicsSettingsShaderReference>> m_AlwaysIncludedShaders;
};

GraphicsSettings& GetGraphicsSettings();
GraphicsSettings* GetGraphicsSettingsIfLoaded();

// Test helper: a LoadingServices whose every operation does nothing and whose
// loads find nothing. Tests derive from it and override only the operations
// they watch or answer.
#pragma once

#include "Runtime/Core/Services/LoadingServices.h"

#include <string>

class NullLoadingServices : public LoadingServices
{
public:
    void CreatePersistentManager() override {}
    void DestroyPersistentManager() override {}
    void SetPathAlias(const std::string&, const std::string&) override {}
    Object* LoadObject(int) override { return nullptr; }
    Object* LoadObjectThreaded(int) override { return nullptr; }
    void MakeObjectUnpersistent(int, int) override {}
    void ReserveInstanceIDs() override {}
    void UpdatePreloading() override {}
    void StopPreloadManager() override {}
    void DestroyPreloadManager() override {}
    void LoadMainDataLevel(const std::string&, const std::string&) override {}
    void InitializeBuiltinResources() override {}
};

// A level read on the preload thread: its shared-assets file and its level
// file are read into objects that wait unregistered; the main-thread part,
// once scene activation is allowed, hands them to the activation callback
// (which tears down the old level, awakes the new one and tells everyone).
// The same operation without a level file loads a preload list of assets
// (a resource path with its dependencies, a bundle asset's preload slice)
// and is done once the main thread has integrated them.
#pragma once

#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadProgress.h"
#include "Runtime/Loading/Preload/PreloadManager.h"

#include <string>
#include <vector>

class PreloadLevelOperation : public PreloadManagerOperation
{
public:
    typedef void (*ActivateFunction)(void* userData);
    typedef void (*DiscardFunction)(void* userData);

    // activate runs once on the main thread; discard frees userData when the
    // operation goes away (whether or not it activated).
    // kind: a PreloadLevelKind; additive kinds leave out the level's level
    // managers except its lightmap settings.
    PreloadLevelOperation(const std::string& levelFile, const std::string& sharedAssetsFile, ActivateFunction activate,
        DiscardFunction discard, void* userData, bool mustCompleteNextFrame, int kind = kSingleLevel);

    // Loads the listed objects (in this order) and nothing else.
    explicit PreloadLevelOperation(std::vector<int> preloadList);

    float GetProgress() override;
    bool GetAllowSceneActivation() override { return m_AllowSceneActivation.load(std::memory_order_acquire); }
    void SetAllowSceneActivation(bool allow) override { m_AllowSceneActivation.store(allow, std::memory_order_release); }
    void LoadOnThread() override;
    void FinishOnMainThread() override;
    bool MustFinishWithinFrame() override { return m_MustCompleteNextFrame; }
    bool NeedsMainThreadFinish() override { return !m_LevelFile.empty(); }

    const std::vector<int>& GetPreloadList() const { return m_PreloadList; }

    // Already done with progress 1, never queued: the answer where there is
    // nothing to load.
    static PreloadLevelOperation* CreateCompleted();

protected:
    ~PreloadLevelOperation() override;

private:
    std::vector<int> m_PreloadList;
    std::string m_LevelFile;
    std::string m_SharedAssetsFile;
    ActivateFunction m_Activate = nullptr;
    DiscardFunction m_Discard = nullptr;
    void* m_UserData = nullptr;
    bool m_MustCompleteNextFrame = false;
    int m_Kind = kSingleLevel;
    std::atomic<bool> m_AllowSceneActivation { true };
    LoadProgress m_LoadProgress;
};

// The resources under the path (lower-cased; empty: every resource) with all
// their dependencies, in ascending instance id, loaded on the preload thread.
// Queued; a path that matches nothing gives a completed operation. The
// caller holds one reference.
PreloadManagerOperation* CreateResourcesLoadOperation(const std::string& path);

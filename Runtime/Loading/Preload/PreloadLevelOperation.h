// A level read on the preload thread: its shared-assets file and its level
// file are read into objects that wait unregistered; the main-thread part,
// once scene activation is allowed, hands them to the activation callback
// (which tears down the old level, awakes the new one and tells everyone).
#pragma once

#include "Runtime/Loading/Persistent/LoadProgress.h"
#include "Runtime/Loading/Preload/PreloadManager.h"

#include <string>

class PreloadLevelOperation : public PreloadManagerOperation
{
public:
    typedef void (*ActivateFunction)(void* userData);
    typedef void (*DiscardFunction)(void* userData);

    // activate runs once on the main thread; discard frees userData when the
    // operation goes away (whether or not it activated).
    PreloadLevelOperation(const std::string& levelFile, const std::string& sharedAssetsFile, ActivateFunction activate,
        DiscardFunction discard, void* userData, bool mustCompleteNextFrame);

    float GetProgress() override;
    bool GetAllowSceneActivation() override { return m_AllowSceneActivation.load(std::memory_order_acquire); }
    void SetAllowSceneActivation(bool allow) override { m_AllowSceneActivation.store(allow, std::memory_order_release); }
    void LoadOnThread() override;
    void FinishOnMainThread() override;
    bool MustFinishWithinFrame() override { return m_MustCompleteNextFrame; }

protected:
    ~PreloadLevelOperation() override;

private:
    std::string m_LevelFile;
    std::string m_SharedAssetsFile;
    ActivateFunction m_Activate;
    DiscardFunction m_Discard;
    void* m_UserData;
    bool m_MustCompleteNextFrame;
    std::atomic<bool> m_AllowSceneActivation { true };
    LoadProgress m_LoadProgress;
};

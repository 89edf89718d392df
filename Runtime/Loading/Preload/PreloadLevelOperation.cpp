#include "Runtime/Loading/Preload/PreloadLevelOperation.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"

namespace
{
    // The share of the progress that reading takes; activation the rest.
    constexpr float kReadProgressShare = 0.9f;
}

PreloadLevelOperation::PreloadLevelOperation(const std::string& levelFile, const std::string& sharedAssetsFile,
    ActivateFunction activate, DiscardFunction discard, void* userData, bool mustCompleteNextFrame)
    : m_LevelFile(levelFile)
    , m_SharedAssetsFile(sharedAssetsFile)
    , m_Activate(activate)
    , m_Discard(discard)
    , m_UserData(userData)
    , m_MustCompleteNextFrame(mustCompleteNextFrame)
{
}

PreloadLevelOperation::~PreloadLevelOperation()
{
    if (m_Discard != nullptr)
        m_Discard(m_UserData);
}

float PreloadLevelOperation::GetProgress()
{
    if (IsDone())
        return 1.0f;
    return m_LoadProgress.GetProgress() * kReadProgressShare;
}

void PreloadLevelOperation::LoadOnThread()
{
    PersistentManager* manager = GetPersistentManagerPtr();
    if (manager == nullptr)
        return;
    // The shared assets go first: the level's objects refer to them.
    if (!m_SharedAssetsFile.empty() && FileExists(manager->ResolvePath(m_SharedAssetsFile)))
        manager->LoadFileCompletelyThreaded(m_SharedAssetsFile, nullptr, nullptr, -1, false, &m_LoadProgress);
    manager->LoadFileCompletelyThreaded(m_LevelFile, nullptr, nullptr, -1, false, &m_LoadProgress);
}

void PreloadLevelOperation::FinishOnMainThread()
{
    if (m_Activate != nullptr)
        m_Activate(m_UserData);
    MarkDone(1.0f);
}

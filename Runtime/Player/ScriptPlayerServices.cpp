// The player's answers to the scripting API (PlayerServices.h), installed
// when the process starts.
#include "Runtime/Core/Services/PlayerServices.h"

#include "Runtime/Player/LevelLoading.h"
#include "Runtime/Player/Player.h"

namespace ScriptPlayerServicesDetail
{
    // Each override forwards to the free function of the same name. The leading :: is needed:
    // without it the name would find the member itself and the call would recurse without end.
    class ScriptPlayerServices final : public PlayerServices
    {
    public:
        AsyncOperation* RequestLevelLoad(const std::string& name, int index, bool additive,
            bool mustCompleteNextFrame) override
        {
            return ::RequestLevelLoad(name, index, additive, mustCompleteNextFrame);
        }
        int GetLevelCount() override { return ::GetLevelCount(); }

        bool GetRunInBackground() override { return ::GetRunInBackground(); }
        void SetRunInBackground(bool run) override { ::SetRunInBackground(run); }
        int GetTargetFrameRate() override { return ::GetTargetFrameRate(); }
        void SetTargetFrameRate(int rate) override { ::SetTargetFrameRate(rate); }
    };

    // Must stay above s_Registration: statics of one source file are constructed in order of
    // definition, so the registered pointer refers to a finished object.
    ScriptPlayerServices s_Services;

    struct Registration
    {
        Registration() { SetPlayerServices(&s_Services); }
    } s_Registration;
}

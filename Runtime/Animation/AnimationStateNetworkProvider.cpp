// What the network views read and write of an animation component's states.
#include "Runtime/Animation/Animation.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"

#include <algorithm>

namespace AnimationStateNetworkProviderDetail
{
// Copies state between an Animation component and a flat array in which record i stands for the
// state at index i, so the writing and the reading side must list their states in the same order.
// A component of another type counts as having no states and is left alone.
class AnimationStateNetworkProvider : public IAnimationStateNetworkProvider
{
public:
    int GetStateCount(Component& component) override
    {
        Animation* animation = dynamic_cast<Animation*>(&component);
        return animation != nullptr ? animation->GetStateCount() : 0;
    }

    void GetStates(Component& component, AnimationStateSyncRecord* records, int count) override
    {
        Animation* animation = dynamic_cast<Animation*>(&component);
        if (animation == nullptr)
            return;
        // The smaller count wins: with 5 records and 3 states, records 0 to 2 are filled and the
        // last two stay as the caller left them.
        count = std::min(count, animation->GetStateCount());
        for (int i = 0; i < count; ++i)
        {
            const AnimationState& state = *animation->GetStateAtIndex(i);
            records[i] = AnimationStateSyncRecord { state.IsEnabled(), state.GetWeight(), static_cast<float>(state.GetTime()) };
        }
    }

    void SetStates(Component& component, const AnimationStateSyncRecord* records, int count) override
    {
        Animation* animation = dynamic_cast<Animation*>(&component);
        if (animation == nullptr)
            return;
        count = std::min(count, animation->GetStateCount());
        for (int i = 0; i < count; ++i)
        {
            AnimationState& state = *animation->GetStateAtIndex(i);
            state.SetEnabled(records[i].enabled);
            state.SetWeight(records[i].weight);
            state.SetTime(records[i].time);
        }
    }
};
}

void CreateAnimationStateNetworkProvider()
{
    // An installed provider is kept, so a second call allocates nothing.
    if (GetIAnimationStateNetworkProvider() == nullptr)
        SetIAnimationStateNetworkProvider(new AnimationStateNetworkProviderDetail::AnimationStateNetworkProvider());
}

void DestroyAnimationStateNetworkProvider()
{
    // Deleting null does nothing. The slot is cleared so that a later create installs a new
    // provider.
    delete GetIAnimationStateNetworkProvider();
    SetIAnimationStateNetworkProvider(nullptr);
}

// An animation event: a record stored in a clip naming a script method that
// is called when playback passes the event's time.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"

#include <string>

class AnimationState;
class Component;

struct AnimationEvent
{
    float time = 0;
    std::string functionName;
    std::string data;
    PPtr<Object> objectReferenceParameter;
    float floatParameter = 0;
    int intParameter = 0;
    int messageOptions = 0;
    // The state firing the event, during the call only.
    AnimationState* stateSender = nullptr;

    static const char* GetTypeString() { return "AnimationEvent"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        if constexpr (TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(objectReferenceParameter, "objectReferenceParameter");
            return;
        }
        transfer.Transfer(time, "time");
        transfer.Transfer(functionName, "functionName");
        transfer.Align();
        transfer.Transfer(data, "data");
        transfer.Align();
        transfer.Transfer(objectReferenceParameter, "objectReferenceParameter");
        transfer.Transfer(floatParameter, "floatParameter");
        transfer.Transfer(intParameter, "intParameter");
        transfer.Transfer(messageOptions, "messageOptions");
    }
};

// Calls the event's method on every script of the component's game object,
// in component order (the list is read again after each call). False when
// the game object is not active in the hierarchy (nothing is called); true
// otherwise, also when no script has the method.
bool FireAnimationEvent(AnimationEvent& event, AnimationState* state, Component& component);

// The humanoid pose records: the body's root, look-at, four goals, two hands
// and the body's muscle values.
#pragma once

#include "Runtime/Kinovar/BlobTransfer.h"

#include <cstdint>

namespace kinovar
{
// A target transform with separate weights for translation and rotation. The pose arithmetic in
// HumanPose.cpp combines m_X only; the weights move just when mirroring swaps whole goals.
struct HumanGoal
{
    xform m_X;
    float m_WeightT = 0;
    float m_WeightR = 0;

    static const char* GetTypeString() { return "HumanGoal"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_X, "m_X");
        transfer.Transfer(m_WeightT, "m_WeightT");
        transfer.Transfer(m_WeightR, "m_WeightR");
    }
};

// Finger values plus hand-level controls. Blending, adding and mirroring poses work on m_DoFArray
// and leave the other fields as they are.
struct HandPose
{
    enum { kDoFCount = 20 };
    xform m_GrabX;
    float m_DoFArray[kDoFCount] = {};
    float m_Override = 0;
    float m_CloseOpen = 0;
    float m_InOut = 0;
    float m_Grab = 0;

    static const char* GetTypeString() { return "HandPose"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_GrabX, "m_GrabX");
        TransferStaticArray(transfer, m_DoFArray, "m_DoFArray");
        transfer.Transfer(m_Override, "m_Override");
        transfer.Transfer(m_CloseOpen, "m_CloseOpen");
        transfer.Transfer(m_InOut, "m_InOut");
        transfer.Transfer(m_Grab, "m_Grab");
    }
};

// Translations in m_RootX and the goals are multiples of the human's scale, which ApplyHumanPose
// multiplies back in.
struct HumanPose
{
    // HumanPoseMirror relies on both sizes by fixed index: goals pair up as 0 with 1 and 2 with 3,
    // and its last muscle swap reaches index 51.
    enum { kGoalCount = 4, kDoFCount = 52 };
    xform m_RootX;
    float4 m_LookAtPosition;
    float4 m_LookAtWeight;
    HumanGoal m_GoalArray[kGoalCount];
    HandPose m_LeftHandPose;
    HandPose m_RightHandPose;
    float m_DoFArray[kDoFCount] = {};

    static const char* GetTypeString() { return "HumanPose"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_RootX, "m_RootX");
        transfer.Transfer(m_LookAtPosition, "m_LookAtPosition");
        transfer.Transfer(m_LookAtWeight, "m_LookAtWeight");
        TransferStaticArray(transfer, m_GoalArray, "m_GoalArray");
        transfer.Transfer(m_LeftHandPose, "m_LeftHandPose");
        transfer.Transfer(m_RightHandPose, "m_RightHandPose");
        TransferStaticArray(transfer, m_DoFArray, "m_DoFArray");
    }
};
}

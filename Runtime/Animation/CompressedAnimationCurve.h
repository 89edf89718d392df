// A rotation curve packed into three bit vectors: key times in hundredths
// of a second as differences, values as 32-bit rotations, slopes as 6-bit
// floats (in-slopes, then out-slopes when any key's differ).
#pragma once

#include "Runtime/Core/Animation/AnimationCurve.h"
#include "Runtime/Graphics/Mesh/PackedBitVector.h"

#include <string>

struct CompressedAnimationCurve
{
    std::string m_Path;
    PackedBitVector m_Times;
    PackedBitVector m_Values;
    PackedBitVector m_Slopes;
    int m_PreInfinity = 0;
    int m_PostInfinity = 0;

    CompressedAnimationCurve()
    {
        m_Times.SetIntegerForm();
        m_Values.SetRotationForm();
    }

    static const char* GetTypeString() { return "CompressedAnimationCurve"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Path, "m_Path");
        transfer.Align();
        transfer.Transfer(m_Times, "m_Times");
        transfer.Transfer(m_Values, "m_Values");
        transfer.Transfer(m_Slopes, "m_Slopes");
        transfer.Transfer(m_PreInfinity, "m_PreInfinity");
        transfer.Transfer(m_PostInfinity, "m_PostInfinity");
    }

    void CompressQuatCurve(const QuaternionCurve& curve, const std::string& path);
    // Unpacks into curve and path. A vector whose bit count or data cannot
    // hold its items gives a curve without keys (true only when all held).
    bool DecompressQuatCurve(QuaternionCurve& curve, std::string& path) const;

    // Key times as stored: hundredths from the smaller of 0 and the first
    // time (single-precision product, toward zero), as differences.
    static void CompressTimeKeys(const float* times, int count, PackedBitVector& out);
    static bool DecompressTimeKeys(const PackedBitVector& in, float* times);
};

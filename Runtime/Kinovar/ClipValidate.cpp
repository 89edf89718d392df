/*
 * Checks that a clip's sizes, pointers and stream contents agree before its curves are read.
 * ValidateClip runs the streamed walk first and then compares the dense and constant sets with
 * their arrays. Both functions stop at the first mismatch and write fault without testing it, so
 * it must not be null; on success it is left as it was.
 */
#include "Runtime/Kinovar/ClipRecords.h"

#include <cstring>
#include <limits>

namespace kinovar
{
bool ValidateStreamedClip(const StreamedClip& clip, const char** fault)
{
    const std::uint32_t* words = clip.data.Get();
    const std::uint64_t size = clip.dataSize;
    if (size > 0 && words == nullptr)
    {
        *fault = "the stream has a size but no data";
        return false;
    }
    std::uint64_t at = 0;
    float previousTime = -std::numeric_limits<float>::infinity();
    // A frame is two words, a float time and a key count, followed by five words per key, the
    // first being the curve index. A frame with 2 keys takes 2 + 2 * 5 = 12 words.
    while (at < size)
    {
        if (size - at < 2)
        {
            *fault = "a streamed frame is cut short";
            return false;
        }
        float time;
        std::memcpy(&time, &words[at], sizeof(float));
        const std::uint64_t keys = words[at + 1];
        // Written as a negated comparison so that a time that is not a number fails too; equal
        // times pass.
        if (!(time >= previousTime))
        {
            *fault = "streamed frame times do not ascend";
            return false;
        }
        previousTime = time;
        at += 2;
        // With 9 words left, 9 / 5 = 1, so one key fits and two do not.
        if (keys > (size - at) / 5)
        {
            *fault = "a streamed frame's keys run past the data";
            return false;
        }
        for (std::uint64_t k = 0; k < keys; ++k, at += 5)
            if (words[at] >= clip.curveCount)
            {
                *fault = "a streamed key names a curve beyond the curve count";
                return false;
            }
    }
    return true;
}

bool ValidateClip(const Clip& clip, const char** fault)
{
    if (!ValidateStreamedClip(clip.m_StreamedClip, fault))
        return false;
    const DenseClip& dense = clip.m_DenseClip;
    // The sign is tested first because a negative count would convert to a huge one. The product
    // is taken in 64 bits, as 65536 rows of 65536 curves would wrap to 0 in 32.
    if (dense.m_FrameCount < 0
        || std::uint64_t(dense.m_FrameCount) * dense.m_CurveCount > dense.m_SampleArraySize)
    {
        *fault = "the dense rows do not fit the sample array";
        return false;
    }
    if ((dense.m_SampleArraySize > 0 && dense.m_SampleArray.IsNull())
        || (clip.m_ConstantClip.curveCount > 0 && clip.m_ConstantClip.data.IsNull()))
    {
        *fault = "a curve set has a size but no data";
        return false;
    }
    return true;
}
}

// The device's object behind one skinned mesh skinned on the GPU. Only the
// ES 3.0 device makes them (transform feedback); the others skin on the CPU.
#pragma once

class GPUSkinningInfo
{
public:
    virtual ~GPUSkinningInfo() = default;
};

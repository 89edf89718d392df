// Animates particles through the tiles of a texture sheet: at draw time
// each particle gets a sheet position in [0, 1) over all tiles (or within
// one row) that follows a curve over its normalised age.
#pragma once

#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;

class UVModule : public ParticleSystemModule
{
public:
    enum : uint32_t { kFrameRandomConstant = 0x13740583, kRowRandomConstant = 0xAF502044 };

    UVModule() : ParticleSystemModule(false) {}

    void Update(const ParticleSystemParticles& particles, float* sheetPositions, size_t from, size_t to) const;
    void GetNumTiles(int& x, int& y) const
    {
        x = tilesX;
        y = tilesY;
    }
    void CheckConsistency();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(frameOverTime, "frameOverTime");
        transfer.Transfer(tilesX, "tilesX");
        transfer.Transfer(tilesY, "tilesY");
        transfer.Transfer(animationType, "animationType");
        transfer.Transfer(rowIndex, "rowIndex");
        transfer.Transfer(cycles, "cycles");
        transfer.Transfer(randomRow, "randomRow");
        transfer.Align();
    }

    MinMaxCurve frameOverTime;
    int tilesX = 1;
    int tilesY = 1;
    int animationType = 0;
    int rowIndex = 0;
    float cycles = 1.0f;
    bool randomRow = true;

    static const char* GetTypeString() { return "UVModule"; }
};

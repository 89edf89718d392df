// The base of every particle module: its "enabled" flag, stored first in
// each module's form and followed by an alignment to 4 bytes.
#pragma once

class ParticleSystemModule
{
public:
    explicit ParticleSystemModule(bool onByDefault) : enabled(onByDefault) {}
    virtual ~ParticleSystemModule() = default;

    bool GetEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    template<class TransferFunction>
    void TransferEnabled(TransferFunction& transfer)
    {
        transfer.Transfer(enabled, "enabled");
        transfer.Align();
    }

    bool enabled;
};

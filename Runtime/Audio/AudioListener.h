// The ear of the audio system: hands the kit its game object's position,
// velocity, up and forward every update, and routes the effect units on its
// game object into the "FX_IgnoreVol" branch.
#pragma once

#include "Runtime/Audio/AudioSource.h"

class AudioListener : public AudioBehaviour
{
    NUVRA_OBJECT_CLASS(AudioListener, AudioBehaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    AudioListener(MemoryLabel label, ObjectCreationMode mode) : AudioBehaviour(label, mode) {}
    ~AudioListener() override;

    static void InitializeClass();
    static void CleanupClass() {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }

    void Update() override;
    void FixedUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    void UpdateAttributes(float inverseDeltaTime);
    void ApplyFilters();
    void ReleaseFilters();
    const Vector3f& GetLastPosition() const { return m_LastPosition; }
    int GetVelocityUpdateMode() const { return m_VelocityUpdateMode; }
    void SetVelocityUpdateMode(int mode) { m_VelocityUpdateMode = mode; }

private:
    Vector3f m_LastPosition = Vector3f(0, 0, 0);
    int m_VelocityUpdateMode = 0;
};

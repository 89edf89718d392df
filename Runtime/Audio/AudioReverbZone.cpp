/*
 * Keeps a kit 3D reverb in step with a zone's fields and its game object's position. Values flow
 * one way: the preset number selects a record, ApplyPresetToFields copies it into the fields, and
 * PushProperties builds the record again and sends it to the kit. The reverb is created when the
 * zone is first added to the manager, merely switched off when the zone is removed, and released
 * by the destructor. Pushing before the reverb exists does nothing, so setters and loading may run
 * at any time.
 */
#include "Runtime/Audio/AudioReverbZone.h"

#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cmath>
#include <string>

NUVRA_IMPLEMENT_OBJECT_CLASS(AudioReverbZone)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioReverbZone)

using namespace plat::audio;

namespace AudioReverbZoneDetail
{
    // Holds the values that differ between presets; roomLF, decayLFRatio and the two reference
    // frequencies are the same for every row and are filled in by GetReverbPresetProperties. The
    // table below is initialised by position, so the order of these fields must match its columns.
    struct PresetRow
    {
        int environment;
        float environmentDiffusion;
        int room, roomHF;
        float decayTime, decayHFRatio;
        int reflections;
        float reflectionsDelay;
        int reverb;
        float reverbDelay, modulationTime, modulationDepth, diffusion, density;
        uint32_t flags;
    };

    // Off, then the classic environments in their order.
    const PresetRow kPresets[kReverbPresetCount] = {
        {-1, 1, -10000, -10000, 1, 1, -2602, 0.007f, 200, 0.011f, 0.25f, 0, 0, 0, 0x33f},
        {0, 1, -1000, -100, 1.49f, 0.83f, -2602, 0.007f, 200, 0.011f, 0.25f, 0, 100, 100, 0x3f},
        {1, 1, -1000, -6000, 0.17f, 0.1f, -1204, 0.001f, 207, 0.002f, 0.25f, 0, 100, 100, 0x3f},
        {2, 1, -1000, -454, 0.4f, 0.83f, -1646, 0.002f, 53, 0.003f, 0.25f, 0, 100, 100, 0x3f},
        {3, 1, -1000, -1200, 1.49f, 0.54f, -370, 0.007f, 1030, 0.011f, 0.25f, 0, 100, 60, 0x3f},
        {4, 1, -1000, -6000, 0.5f, 0.1f, -1376, 0.003f, -1104, 0.004f, 0.25f, 0, 100, 100, 0x3f},
        {5, 1, -1000, -300, 2.31f, 0.64f, -711, 0.012f, 83, 0.017f, 0.25f, 0, 100, 100, 0x3f},
        {6, 1, -1000, -476, 4.32f, 0.59f, -789, 0.02f, -289, 0.03f, 0.25f, 0, 100, 100, 0x3f},
        {7, 1, -1000, -500, 3.92f, 0.7f, -1230, 0.02f, -2, 0.029f, 0.25f, 0, 100, 100, 0x3f},
        {8, 1, -1000, 0, 2.91f, 1.3f, -602, 0.015f, -302, 0.022f, 0.25f, 0, 100, 100, 0x1f},
        {9, 1, -1000, -698, 7.24f, 0.33f, -1166, 0.02f, 16, 0.03f, 0.25f, 0, 100, 100, 0x3f},
        {10, 1, -1000, -1000, 10.05f, 0.23f, -602, 0.02f, 198, 0.03f, 0.25f, 0, 100, 100, 0x3f},
        {11, 1, -1000, -4000, 0.3f, 0.1f, -1831, 0.002f, -1630, 0.03f, 0.25f, 0, 100, 100, 0x3f},
        {12, 1, -1000, -300, 1.49f, 0.59f, -1219, 0.007f, 441, 0.011f, 0.25f, 0, 100, 100, 0x3f},
        {13, 1, -1000, -237, 2.7f, 0.79f, -1214, 0.013f, 395, 0.02f, 0.25f, 0, 100, 100, 0x3f},
        {14, 0.3f, -1000, -270, 1.49f, 0.86f, -1204, 0.007f, -4, 0.011f, 0.25f, 0, 100, 100, 0x3f},
        {15, 0.3f, -1000, -3300, 1.49f, 0.54f, -2560, 0.162f, -229, 0.088f, 0.25f, 0, 79, 100, 0x3f},
        {16, 0.5f, -1000, -800, 1.49f, 0.67f, -2273, 0.007f, -1691, 0.011f, 0.25f, 0, 50, 100, 0x3f},
        {17, 0.27f, -1000, -2500, 1.49f, 0.21f, -2780, 0.3f, -1434, 0.1f, 0.25f, 0, 27, 100, 0x1f},
        {18, 1, -1000, -1000, 1.49f, 0.83f, -10000, 0.061f, 500, 0.025f, 0.25f, 0, 100, 100, 0x3f},
        {19, 0.21f, -1000, -2000, 1.49f, 0.5f, -2466, 0.179f, -1926, 0.1f, 0.25f, 0, 21, 100, 0x3f},
        {20, 1, -1000, 0, 1.65f, 1.5f, -1363, 0.008f, -1153, 0.012f, 0.25f, 0, 100, 100, 0x1f},
        {21, 0.8f, -1000, -1000, 2.81f, 0.14f, 429, 0.014f, 1023, 0.021f, 0.25f, 0, 80, 60, 0x3f},
        {22, 1, -1000, -4000, 1.49f, 0.1f, -449, 0.007f, 1700, 0.011f, 1.18f, 0.348f, 100, 100, 0x3f},
        {23, 0.5f, -1000, 0, 8.39f, 1.39f, -115, 0.002f, 985, 0.03f, 0.25f, 0, 100, 100, 0x1f},
        {24, 0.6f, -1000, -400, 17.23f, 0.56f, -1713, 0.02f, -613, 0.03f, 0.25f, 0.31f, 100, 100, 0x1f},
        {25, 0.5f, -1000, -151, 7.56f, 0.91f, -626, 0.02f, 774, 0.03f, 0.25f, 0, 100, 100, 0x1f},
    };

    // Values below the range become low and values above it become high; low must not exceed high.
    int IntRange(int value, int low, int high) { return value < low ? low : std::min(value, high); }
    // The negated comparison is there for NaN, which fails every comparison and so becomes low.
    // Written as value < low, the test would let NaN through to the kit.
    float FloatRange(float value, float low, float high) { return !(value >= low) ? low : std::min(value, high); }
}

using namespace AudioReverbZoneDetail;

// Serves two sources through one record type: the table for a built-in preset, the zone's fields
// for any other number. Preset 5 gives a decay time of 2.31 whatever the zone holds, while preset
// 27 gives the zone's own m_DecayTime. The zone is not read for a built-in preset, so null is
// allowed there.
ReverbProperties GetReverbPresetProperties(int preset, const AudioReverbZone* zone)
{
    ReverbProperties record;
    if (preset >= 0 && preset < kReverbPresetCount)
    {
        const PresetRow& row = kPresets[preset];
        record.instance = 0;
        record.environment = row.environment;
        record.environmentDiffusion = row.environmentDiffusion;
        record.room = row.room;
        record.roomHF = row.roomHF;
        record.roomLF = 0;
        record.decayTime = row.decayTime;
        record.decayHFRatio = row.decayHFRatio;
        record.decayLFRatio = 1;
        record.reflections = row.reflections;
        record.reflectionsDelay = row.reflectionsDelay;
        record.reverb = row.reverb;
        record.reverbDelay = row.reverbDelay;
        record.modulationTime = row.modulationTime;
        record.modulationDepth = row.modulationDepth;
        record.hfReference = 5000;
        record.lfReference = 250;
        record.diffusion = row.diffusion;
        record.density = row.density;
        record.flags = row.flags;
        return record;
    }
    // Without a zone there are no values to copy, and the record goes back as its own constructor
    // left it.
    if (zone == nullptr)
        return record;
    record.instance = 0;
    record.environment = -1;
    record.environmentDiffusion = 1;
    record.room = zone->m_Room;
    record.roomHF = zone->m_RoomHF;
    record.roomLF = zone->m_RoomLF;
    record.decayTime = zone->m_DecayTime;
    record.decayHFRatio = zone->m_DecayHFRatio;
    record.decayLFRatio = 1;
    record.reflections = zone->m_Reflections;
    record.reflectionsDelay = zone->m_ReflectionsDelay;
    record.reverb = zone->m_Reverb;
    record.reverbDelay = zone->m_ReverbDelay;
    record.modulationTime = 0.25f;
    record.modulationDepth = 0;
    record.hfReference = zone->m_HFReference;
    record.lfReference = zone->m_LFReference;
    record.diffusion = zone->m_Diffusion;
    record.density = zone->m_Density;
    record.flags = 0x33f;
    return record;
}

// The fields start out matching the default preset 1, so a new zone is consistent before anything
// is loaded. No reverb is created yet.
AudioReverbZone::AudioReverbZone(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode)
{
    ApplyPresetToFields();
}

AudioReverbZone::~AudioReverbZone()
{
    // The kit object goes first, then the manager's entry for this zone, which would otherwise be
    // left pointing at a destroyed object.
    ReleaseReverb();
    if (AudioManager* manager = GetAudioManagerIfExists())
        manager->RemoveReverbZone(this);
}

void AudioReverbZone::Reset()
{
    Super::Reset();
    m_MinDistance = 10;
    m_MaxDistance = 15;
    m_ReverbPreset = 1;
    ApplyPresetToFields();
}

void AudioReverbZone::CheckConsistency()
{
    Super::CheckConsistency();
    // The minimum is settled first because it is the lower bound for the maximum: with a minimum
    // of 20 and a maximum of 15, the maximum becomes 20.
    m_MinDistance = FloatRange(m_MinDistance, 0, INFINITY);
    m_MaxDistance = FloatRange(m_MaxDistance, m_MinDistance, INFINITY);
    m_Room = IntRange(m_Room, -10000, 0);
    m_RoomHF = IntRange(m_RoomHF, -10000, 0);
    m_RoomLF = IntRange(m_RoomLF, -10000, 0);
    m_DecayTime = FloatRange(m_DecayTime, 0.1f, 20);
    m_DecayHFRatio = FloatRange(m_DecayHFRatio, 0.1f, 2);
    m_Reflections = IntRange(m_Reflections, -10000, 1000);
    m_ReflectionsDelay = FloatRange(m_ReflectionsDelay, 0, 0.3f);
    m_Reverb = IntRange(m_Reverb, -10000, 2000);
    m_ReverbDelay = FloatRange(m_ReverbDelay, 0, 0.1f);
    m_HFReference = FloatRange(m_HFReference, 1000, 20000);
    m_LFReference = FloatRange(m_LFReference, 20, 1000);
    m_RoomRolloffFactor = FloatRange(m_RoomRolloffFactor, 0, 10);
    m_Diffusion = FloatRange(m_Diffusion, 0, 100);
    m_Density = FloatRange(m_Density, 0, 100);
}

// Overwrites the fields with the preset's values, so getters and later pushes agree on them. For a
// preset outside the table the record was built from these same fields, and copying it back leaves
// the reverb values as they were.
void AudioReverbZone::ApplyPresetToFields()
{
    const ReverbProperties record = GetReverbPresetProperties(m_ReverbPreset, this);
    m_Room = record.room;
    m_RoomHF = record.roomHF;
    m_RoomLF = record.roomLF;
    m_DecayTime = record.decayTime;
    m_DecayHFRatio = record.decayHFRatio;
    m_Reflections = record.reflections;
    m_ReflectionsDelay = record.reflectionsDelay;
    m_Reverb = record.reverb;
    m_ReverbDelay = record.reverbDelay;
    m_HFReference = record.hfReference;
    m_LFReference = record.lfReference;
    m_Diffusion = record.diffusion;
    m_Density = record.density;
    m_RoomRolloffFactor = 0;
}

// Sends only position and distances, which makes it cheap enough for Update to call so that the
// reverb follows a moving game object.
void AudioReverbZone::PushAttributes()
{
    if (m_KitReverb == nullptr)
        return;
    Vector position;
    if (GameObject* go = GetGameObjectPtr())
        if (Transform* transform = go->GetTransformComponent())
        {
            const Vector3f p = transform->GetPosition();
            position = Vector{p.x, p.y, p.z};
        }
    m_KitReverb->set3DAttributes(&position, m_MinDistance, m_MaxDistance);
}

// Sends the whole state: position and distances first, then the reverb record. It must be called
// after a field has changed, since the kit does not read the zone itself.
void AudioReverbZone::PushProperties()
{
    if (m_KitReverb == nullptr)
        return;
    PushAttributes();
    const ReverbProperties record = GetReverbPresetProperties(m_ReverbPreset, this);
    m_KitReverb->setProperties(&record);
}

void AudioReverbZone::CreateReverb()
{
    // An existing reverb is kept, so adding the zone again after a removal does not create a
    // second one.
    if (m_KitReverb != nullptr)
        return;
    AudioManager* manager = GetAudioManagerIfExists();
    if (manager == nullptr || manager->GetSystem() == nullptr)
        return;
    const int result = manager->GetSystem()->createReverb(&m_KitReverb);
    if (result != kOk)
    {
        // The pointer is cleared on failure because every other method takes a non-null
        // m_KitReverb to mean a usable reverb.
        m_KitReverb = nullptr;
        ErrorStringObject((std::string("Failed to create the reverb zone's reverb: ") + ResultText(result)).c_str(),
            GetInstanceID());
        return;
    }
    m_KitReverb->setActive(true);
    // The new reverb knows nothing of the zone yet, so position, distances and properties are all
    // sent before the system update that follows.
    PushProperties();
    manager->GetSystem()->update();
}

void AudioReverbZone::ReleaseReverb()
{
    if (m_KitReverb != nullptr)
        m_KitReverb->release();
    m_KitReverb = nullptr;
}

void AudioReverbZone::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // For a built-in preset the table replaces whatever reverb values were loaded; loaded values
    // count only with a preset outside the table.
    ApplyPresetToFields();
    PushProperties();
}

void AudioReverbZone::Update() { PushAttributes(); }

void AudioReverbZone::AddToManager()
{
    CreateReverb();
    // CreateReverb returns early for a reverb that already exists, and RemoveFromManager left that
    // one inactive, so it is switched on here.
    if (m_KitReverb != nullptr)
        m_KitReverb->setActive(true);
    if (AudioManager* manager = GetAudioManagerIfExists())
        manager->AddReverbZone(this);
}

// The reverb is silenced but kept, ready for the next AddToManager; the destructor releases it.
void AudioReverbZone::RemoveFromManager()
{
    if (m_KitReverb != nullptr)
        m_KitReverb->setActive(false);
    if (AudioManager* manager = GetAudioManagerIfExists())
        manager->RemoveReverbZone(this);
}

void AudioReverbZone::SetMinDistance(float value)
{
    m_MinDistance = value;
    // The check may move the other distance too: a minimum of 30 with a maximum of 15 raises the
    // maximum to 30. The push afterwards sends both.
    CheckConsistency();
    PushProperties();
}

void AudioReverbZone::SetMaxDistance(float value)
{
    m_MaxDistance = value;
    CheckConsistency();
    PushProperties();
}

// The number is not limited to the table. Going from preset 5 to 27 keeps preset 5's values in the
// fields, as a starting point for the zone's own settings.
void AudioReverbZone::SetReverbPreset(int preset)
{
    if (preset == m_ReverbPreset)
        return;
    m_ReverbPreset = preset;
    ApplyPresetToFields();
}

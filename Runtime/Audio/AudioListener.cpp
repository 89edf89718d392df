/*
 * Feeds the transform of one game object to the audio manager as the listening point, and adds
 * that object's effect units to a channel group owned by the manager. AddToManager places the
 * listener and applies the filters; afterwards the manager drives Update and FixedUpdate, and
 * m_VelocityUpdateMode lets just one of them reach UpdateAttributes. m_LastPosition carries the
 * position from one call to the next, because velocity is derived from the difference.
 */
#include "Runtime/Audio/AudioListener.h"

#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(AudioListener, &AudioListener::InitializeClass, nullptr, &AudioListener::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioListener)

using namespace plat::audio;

namespace AudioListenerDetail
{
    void OnDidAddComponent(void* receiver, int, MessageData&) { static_cast<AudioListener*>(receiver)->ApplyFilters(); }

    Vector Direction(const Vector3f& v)
    {
        // A vector this short has no usable direction, so a zero vector replaces the division; (0,
        // 3, 4) has length 5 and gives (0, 0.6, 0.8).
        const float length = Magnitude(v);
        return length > 0.00001f ? Vector{v.x / length, v.y / length, v.z / length} : Vector{};
    }
}

using namespace AudioListenerDetail;

AudioListener::~AudioListener()
{
    // The manager holds raw pointers, so the listener must leave its list before it dies. After
    // RemoveFromManager this is a no-op, since an absent pointer is simply not found.
    if (AudioManager* manager = GetAudioManagerIfExists())
        manager->RemoveAudioListener(this);
}

void AudioListener::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::AudioListener, kOnDidAddComponent, &AudioListenerDetail::OnDidAddComponent,
        kOnDidAddComponent.parameterClassID);
}

void AudioListener::UpdateAttributes(float inverseDeltaTime)
{
    GameObject* go = GetGameObjectPtr();
    AudioManager* manager = GetAudioManagerIfExists();
    if (go == nullptr || manager == nullptr)
        return;
    Transform& transform = *go->GetTransformComponent();
    const Vector3f position = transform.GetPosition();
    // Moving 0.5 units in a 0.02 s step gives 0.5 * 50 = 25 units per second; a factor of 0 gives
    // zero velocity.
    const Vector3f velocity = (position - m_LastPosition) * inverseDeltaTime;
    const Vector up = Direction(transform.TransformDirection(Vector3f(0, 1, 0)));
    const Vector forward = Direction(transform.TransformDirection(Vector3f(0, 0, 1)));
    manager->UpdateListenerAttributes(Vector{position.x, position.y, position.z}, Vector{velocity.x, velocity.y, velocity.z},
        up, forward);
    m_LastPosition = position;
}

void AudioListener::Update()
{
    // Mode 0 means undecided. The first update settles it as 1 or 2 and the choice sticks, so
    // later reparenting has no effect unless the mode is set back to 0.
    if (m_VelocityUpdateMode == 0)
        m_VelocityUpdateMode = GetAutomaticVelocityUpdateMode(GetGameObjectPtr());
    if (m_VelocityUpdateMode != 2)
        return;
    TimeManager* time = GetTimeManagerPtr();
    const float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
    UpdateAttributes(dt > 0 ? 1.0f / dt : 0.0f);
}

void AudioListener::FixedUpdate()
{
    if (m_VelocityUpdateMode == 0)
        m_VelocityUpdateMode = GetAutomaticVelocityUpdateMode(GetGameObjectPtr());
    if (m_VelocityUpdateMode != 1)
        return;
    TimeManager* time = GetTimeManagerPtr();
    const float dt = time != nullptr ? time->GetFixedDeltaTime() : 0.0f;
    UpdateAttributes(dt > 0 ? 1.0f / dt : 0.0f);
}

void AudioListener::AddToManager()
{
    // Starting from the current position keeps the first measured velocity from including a jump
    // from the origin.
    if (GameObject* go = GetGameObjectPtr())
        m_LastPosition = go->GetTransformComponent()->GetPosition();
    if (AudioManager* manager = GetAudioManagerIfExists())
    {
        manager->AddAudioListener(this);
        // The listener is placed as it joins, not at its first frame: the
        // sources already sounding are placed again against it at once.
        if (manager->GetAudioListener() == this)
        {
            UpdateAttributes(0);
            manager->PlaceSpatialSources();
        }
    }
    ApplyFilters();
}

void AudioListener::RemoveFromManager()
{
    if (AudioManager* manager = GetAudioManagerIfExists())
        manager->RemoveAudioListener(this);
}

void AudioListener::ApplyFilters()
{
    AudioManager* manager = GetAudioManagerIfExists();
    GameObject* go = GetGameObjectPtr();
    // The group is null while the audio system is closed; ReloadAudioSystem calls this again after
    // setting the kit up.
    if (manager == nullptr || go == nullptr || manager->GetFXIgnoreVolGroup() == nullptr)
        return;
    for (int i = 0; i < go->GetComponentCount(); ++i)
    {
        Component* component = go->GetComponentPtrAtIndex(i);
        DSP* unit = nullptr;
        if (AudioFilter* filter = dynamic_cast<AudioFilter*>(component))
            unit = filter->GetOrCreateDSP();
        else
            unit = GetScriptFilterDSP(component, true);
        if (unit != nullptr)
            manager->GetFXIgnoreVolGroup()->addDSP(unit);
    }
}

void AudioListener::ReleaseFilters()
{
    // Only AudioFilter units are released here; CloseAudioSystem releases script filter units
    // through their MonoBehaviour.
    if (GameObject* go = GetGameObjectPtr())
        for (int i = 0; i < go->GetComponentCount(); ++i)
            if (AudioFilter* filter = dynamic_cast<AudioFilter*>(go->GetComponentPtrAtIndex(i)))
                filter->ReleaseDSP();
}

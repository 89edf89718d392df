// The player started on a particle data folder, stepped by the player loop
// on a hand-moved clock of 1/64 s a frame.
#pragma once

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticlesModule.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Player/PlayerLoop.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace ParticleLevelTests
{
inline double s_Now = 100.0;
inline double ReadNow() { return s_Now; }

// One frame of the player loop, 1/64 s after the last.
inline void Frame()
{
    s_Now += 1.0 / 64.0;
    PlayerLoop(true, false);
}

inline ParticleSystem* FindSystem(const char* name)
{
    std::vector<Object*> found;
    Object::FindAllDerivedObjectPointers(ClassID::GameObject, &found, false);
    for (Object* object : found)
    {
        if (std::string(object->GetName()) == name)
            return static_cast<GameObject*>(object)->QueryComponent<ParticleSystem>();
    }
    return nullptr;
}

class ParticleLevelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterLoadingModule();
        RegisterShaderModule();
        RegisterGraphicsModule();
        RegisterParticlesModule();
        m_App = ::testing::TempDir() + "particles-" + std::to_string(getpid());
        ASSERT_TRUE(CreateDirectory(m_App));
    }
    void TearDown() override
    {
        PlayerCleanup(true, true);
        UnregisterLoadingModule();
        ClearCurrentDirectoryPath();
        DeleteRecursive(m_App);
    }

    // The player's start on a data folder, then the two frames after the
    // time reset (which do not follow the clock).
    void Start(const std::string& data, LogCapture& console)
    {
        ASSERT_TRUE(PlayerInitEngineNoGraphics(data, m_App + "/")) << console.Text();
        ASSERT_TRUE(PlayerInitEngineGraphics()) << console.Text();
        LoadMainDataFiles();
        GetTimeManager().SetClock(&ReadNow);
        Frame();
        Frame();
    }

    static void Frame() { ParticleLevelTests::Frame(); }

    // Writes a description with the data-build tool into a data folder of
    // its own; returns the folder.
    std::string WriteData(const std::string& description)
    {
        const std::string data = m_App + "/Data";
        EXPECT_TRUE(CreateDirectory(data));
        const std::string text = m_App + "/mainData.txt";
        std::ofstream(text) << description;
        const std::string command = std::string(NUVRA_DATABUILD_PATH) + " " + text + " " + data + "/mainData";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return data;
    }

    std::string m_App;
};

}

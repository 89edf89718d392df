// The player started on a level written by the data build, stepped by the
// player loop on a hand-moved clock of 1/64 s a frame (at most a third of a
// second a frame, as the time manager caps it).
#pragma once

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Player/PlayerLoop.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace RendererLevelFixture
{
// Turns a level given as text into a data file, boots the player on it and steps it frame by
// frame. A test joins Node texts, passes them to Start once, then alternates Frame with checks on
// components got through Find. The time here is shared by the tests of a process and is not set
// back between them, so tests should compare differences in time, not absolute values.
inline double s_Now = 100.0;
inline double ReadNow() { return s_Now; }

// Start appends the level's own text directly to this, so the closing blank line is needed to end
// the last object. Ids 1, 2 and 10 to 15 are taken.
inline const char* kLevelHead = R"(object 1 TimeManager
  "Fixed Timestep" = 0.02
  "Maximum Allowed Timestep" = 0.33333334
  m_TimeScale = 1

object 2 DelayedCallManager

object 10 PlayerSettings
  companyName = "Nuvra Tests"
  productName = "Nuvra Lines"
  iPhoneBundleIdentifier = "com.nuvra.tests.lines"

object 11 InputManager

object 12 BuildSettings
  levels = ["Assets/Scenes/Lines.scene"]
  m_Version = "4.6.1f1"
  isDebugBuild = false

object 13 GraphicsSettings

object 14 QualitySettings

object 15 TagManager
  tags = [""]

)";

// Writes three objects with consecutive ids: the GameObject, its Transform and the one further
// component. Node(20, ...) uses 20, 21 and 22, so the next node can start at 23. The name goes in
// unescaped and must not hold a double quote; body is whole property lines of the component.
inline std::string Node(int id, const char* name, int classID, const char* type, const std::string& body)
{
    return "object " + std::to_string(id) + " GameObject\n  m_Component = [{4, &" + std::to_string(id + 1) + "}, {" +
           std::to_string(classID) + ", &" + std::to_string(id + 2) + "}]\n  m_Name = \"" + name +
           "\"\n  m_IsActive = true\n\nobject " + std::to_string(id + 1) + " Transform\n  m_GameObject = &" +
           std::to_string(id) +
           "\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalPosition = {0, 0, 0}\n  m_LocalScale = {1, 1, 1}\n\nobject " +
           std::to_string(id + 2) + " " + type + "\n  m_GameObject = &" + std::to_string(id) +
           "\n  m_Enabled = true\n" + body + "\n";
}

class RendererLevel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterLoadingModule();
        RegisterShaderModule();
        RegisterGraphicsModule();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        m_App = ::testing::TempDir() + "lines-" + std::to_string(getpid());
        ASSERT_TRUE(CreateDirectory(m_App));
    }
    void TearDown() override
    {
        // The player shuts down first, while its modules are still registered and its files still
        // exist.
        PlayerCleanup(true, true);
        UnregisterLoadingModule();
        ClearCurrentDirectoryPath();
        DeleteRecursive(m_App);
    }

    // A failed ASSERT here returns from Start only, not from the test, so a caller that must stop
    // wraps the call in ASSERT_NO_FATAL_FAILURE.
    void Start(const std::string& level)
    {
        const std::string data = m_App + "/Data";
        ASSERT_TRUE(CreateDirectory(data));
        const std::string text = m_App + "/mainData.txt";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the command reads it.
        std::ofstream(text) << kLevelHead << level;
        const std::string command = std::string(NUVRA_DATABUILD_PATH) + " " + text + " " + data + "/mainData";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ASSERT_TRUE(PlayerInitEngineNoGraphics(data, m_App + "/")) << console.Text();
        ASSERT_TRUE(PlayerInitEngineGraphics()) << console.Text();
        LoadMainDataFiles();
        GetTimeManager().SetClock(&ReadNow);
        // The two frames after the time reset do not follow the clock.
        Frame();
        Frame();
    }

    // The clock moves before the loop runs, so the loop sees the new time. 1/64 is exact in
    // binary, so 64 default frames add exactly one second.
    static void Frame(double seconds = 1.0 / 64.0)
    {
        s_Now += seconds;
        PlayerLoop(true, false);
    }

    template<class T>
    static T* Find(const char* name)
    {
        // The first GameObject of that name decides and later ones are not looked at, so names
        // searched for should be unique. No match gives nullptr.
        std::vector<Object*> found;
        Object::FindAllDerivedObjectPointers(ClassID::GameObject, &found, false);
        for (Object* object : found)
        {
            if (std::string(object->GetName()) == name)
                return static_cast<GameObject*>(object)->QueryComponent<T>();
        }
        return nullptr;
    }

    static Transform& TransformOf(Component* c) { return *c->GetGameObject().GetTransformComponent(); }

    LogCapture console;
    std::string m_App;
};

} // namespace RendererLevelFixture

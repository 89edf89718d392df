// The 2D physics engine tests' fixture: main data written by the data-build
// tool from a description (the global managers, the 2D settings and the
// objects a test gives), loaded by the player's start-up through the
// persistent manager and its load repairs. Steps go through the manager's
// fixed update, as the player loop calls it.
#pragma once

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Player/Player.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace Physics2DTestSupport
{
    // Ids 1, 2 and 10 to 15 are taken here and Start adds id 3 for the 2D settings, so a test's
    // own objects need other ids. The text ends with a newline because Start appends the next
    // object line straight after it.
    const char* const kManagers = R"(
object 1 TimeManager
  "Fixed Timestep" = 0.02
object 2 DelayedCallManager
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Scenes/Physics2D.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
)";

    // A game object with a transform and the given components ("{61, &N}"
    // entries), in the description language.
    inline std::string Node(int id, const char* name, const std::string& components, const char* position = "0, 0, 0",
        const char* scale = "1, 1, 1", int father = 0, const std::string& children = "", int layer = 0,
        const char* rotation = "0, 0, 0, 1")
    {
        // One call uses up two ids, the game object's and id + 1 for its transform. The components
        // text must begin with a comma, as it follows the transform's entry: Node(20, "BoxNaN", ",
        // {61, &22}") gives [{4, &21}, {61, &22}], so the first free id for a component is 22.
        std::string text = "object " + std::to_string(id) + " GameObject\n  m_Component = [{4, &" +
                           std::to_string(id + 1) + "}" + components + "]\n  m_Name = \"" + name +
                           "\"\n  m_Layer = " + std::to_string(layer) + "\n  m_IsActive = true\n";
        text += "object " + std::to_string(id + 1) + " Transform\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_LocalRotation = {" + rotation + "}\n  m_LocalPosition = {" + position +
                "}\n  m_LocalScale = {" + scale + "}\n";
        // Children and father are pasted into the transform as given, with no 1 added to the ids;
        // a father of 0 means none and leaves the line out.
        if (!children.empty())
            text += "  m_Children = [" + children + "]\n";
        if (father != 0)
            text += "  m_Father = &" + std::to_string(father) + "\n";
        return text;
    }

    // The owner is the game object's id, and the same component must also be listed in that Node's
    // components. Fields must be whole lines ending in a newline, since the next object's text
    // follows directly.
    inline std::string Attach(int id, const char* type, int owner, const std::string& fields)
    {
        return "object " + std::to_string(id) + " " + type + "\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_Enabled = true\n" + fields;
    }

    // Size and center are text, not numbers, so a test can store values such as "nan, 1" or "inf,
    // -inf".
    inline std::string Box(int id, int owner, const char* size = "1, 1", bool trigger = false, const char* center = "0, 0")
    {
        return Attach(id, "BoxCollider2D", owner,
            std::string("  m_IsTrigger = ") + (trigger ? "true" : "false") + "\n  m_Size = {" + size +
                "}\n  m_Center = {" + center + "}\n");
    }

    // Extra lines come after the defaults, so a field given there appears twice: with "  m_Mass =
    // nan\n" the text holds m_Mass = 1 first and nan later.
    inline std::string Body(int id, int owner, const std::string& extra = "")
    {
        return "object " + std::to_string(id) + " Rigidbody2D\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_Mass = 1\n  m_LinearDrag = 0\n  m_AngularDrag = 0.05\n  m_GravityScale = 1\n"
               "  m_SleepingMode = 1\n" + extra;
    }

    using Strings = std::vector<std::string>;

    // Keeps the order and any duplicates of the list, so a test can compare a query's result
    // order; the pointers must not be null.
    inline Strings Names(const std::vector<Collider2D*>& colliders)
    {
        Strings names;
        for (Collider2D* c : colliders)
            names.push_back(c->GetGameObject().GetName());
        return names;
    }

    // One name per hit, so a collider hit twice is named twice.
    inline Strings Names(const std::vector<RaycastHit2D>& hits)
    {
        Strings names;
        for (const RaycastHit2D& h : hits)
            names.push_back(h.collider->GetGameObject().GetName());
        return names;
    }

    class Physics2DEngineTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            InitializeRuntimeStatics();
            RegisterLoadingModule();
            RegisterPhysicsModule();
            RegisterPhysics2DModule();
            // The process id keeps test processes that run side by side apart; tests within one
            // process share the path, so TearDown has to delete it.
            m_App = ::testing::TempDir() + "physics2d-" + std::to_string(getpid());
            ASSERT_TRUE(CreateDirectory(m_App));
            ASSERT_TRUE(CreateDirectory(m_App + "/Data"));
        }
        void TearDown() override
        {
            // The player is shut down before its data directory is deleted below.
            PlayerCleanup(true, true);
            UnregisterLoadingModule();
            ClearCurrentDirectoryPath();
            DeleteRecursive(m_App);
        }

        // Main data from the managers, the 2D settings (with extra fields)
        // and the objects; the engine started on it.
        void Start(const std::string& objects, const std::string& settings = "")
        {
            const std::string text = m_App + "/mainData.txt";
            // The temporary stream is closed at the end of this statement, so the text is fully on
            // disk before the tool reads it. Settings lines must precede the objects to fall under
            // object 3.
            std::ofstream(text) << kManagers << "object 3 Physics2DSettings\n" << settings << objects;
            const std::string command = std::string(NUVRA_DATABUILD_PATH) + " " + text + " " + m_App +
                                        "/Data/mainData >" + m_App + "/db.log 2>&1";
            // A failed ASSERT returns from Start only, not from the test that called it.
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            ASSERT_TRUE(PlayerInitEngineNoGraphics(m_App + "/Data", m_App + "/")) << console.Text();
            GameObject::InitializeMessageHandlers();
            std::string error;
            PlayerLoadGlobalManagers(error, kMainDataFileName);
            ASSERT_TRUE(error.empty()) << error;
            LoadMainDataFiles();
            ASSERT_NE(GetPhysics2DManagerPtr(), nullptr);
        }

        // Runs the 2D manager alone, without a player loop frame.
        static void Step(int count = 1)
        {
            for (int i = 0; i < count; ++i)
                GetPhysics2DManager().FixedUpdate();
        }

        // Only the first game object of that name is asked for the component, so names should be
        // unique within a test. T may be a base class: Find<Collider2D> also finds a box or a
        // polygon.
        template<class T>
        static T* Find(const char* name)
        {
            std::vector<Object*> found;
            Object::FindAllDerivedObjectPointers(ClassID::GameObject, &found, false);
            for (Object* object : found)
                if (std::string(object->GetName()) == name)
                    return static_cast<GameObject*>(object)->QueryComponent<T>();
            return nullptr;
        }

        // Built before SetUp runs, so it also catches what is logged while the level loads.
        LogCapture console;
        std::string m_App;
    };
}

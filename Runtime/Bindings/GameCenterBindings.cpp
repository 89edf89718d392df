// Internal calls of the Game Center social platform and its leaderboard
// requests, over the player layer's social services, and the way back: the
// layer's answers become calls of the platform class's static methods by
// name, with an int or bool argument, none, or an empty record array.
#include "Runtime/Core/Platform/ScriptPlatformServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/WWWBindings.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingInvocation.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

namespace GameCenterBindingsDetail
{
    constexpr const char* kNamespace = "NuvraEngine.SocialPlatforms.GameCenter";

    ScriptPlatformServices& Services() { return GetScriptPlatformServices(); }

    std::vector<std::string> StringsOf(MonoArray* array)
    {
        std::vector<std::string> texts;
        const size_t count = GetScriptingArrayLength(array);
        texts.reserve(count);
        for (size_t i = 0; i < count; ++i)
            texts.push_back(ScriptingStringToStdString(GetScriptingArrayStringElement(array, i)));
        return texts;
    }

    // The answer's argument in the form the method's one parameter takes.
    void Deliver(const GameCenterCall& call)
    {
        if (!IsManagedRuntimeInitialized())
            return;
        MonoClass* klass = GetMonoManager().FindClass("GameCenterPlatform", kNamespace);
        MonoMethod* method = klass != nullptr ? mono_class_get_method_from_name(klass, call.name.c_str(), -1) : nullptr;
        MonoMethodSignature* signature = method != nullptr ? mono_method_signature(method) : nullptr;
        MonoType* parameter = nullptr;
        if (signature != nullptr && mono_signature_get_param_count(signature) == 1)
        {
            void* iterator = nullptr;
            parameter = mono_signature_get_params(signature, &iterator);
        }
        int32_t number = call.argument.value_or(0);
        MonoBoolean flag = number != 0;
        MonoArray* empty = nullptr;
        void* arguments[1] = {nullptr};
        if (parameter != nullptr && call.emptyArray)
        {
            MonoClass* arrayClass = mono_class_from_mono_type(parameter);
            empty = CreateScriptingArray(mono_class_get_element_class(arrayClass), 0);
            arguments[0] = empty;
        }
        else if (parameter != nullptr && mono_type_get_type(parameter) == MONO_TYPE_BOOLEAN)
            arguments[0] = &flag;
        else if (parameter != nullptr)
            arguments[0] = &number;
        MonoObject* exception = nullptr;
        // A missing method logs and calls nothing; a callback that throws is
        // logged by the invocation.
        CallMethodByName(klass, call.name.c_str(), parameter != nullptr ? arguments : nullptr, &exception);
    }

    // The answers' receiver is known as soon as the bindings are.
    inline const bool g_AnswerInstalled = (g_ScriptPlatformAnswer = &Deliver, true);

    // The local player's picture: the same blank 76 x 76 texture until the
    // service gives one.
    int g_BlankPlayerImage = 0;

    MonoObject* Internal_UserImage()
    {
        return GuardInternalCall([]() -> MonoObject* {
            std::vector<uint8_t> png;
            if (Services().GameCenterAuthenticated() && Services().GameCenterUserImage(png))
            {
                Texture2D* picture = CreateTexture2DFromCode(kAwakeCreatedFromCode, kMemTexture);
                picture->InitTexture(2, 2, 5, 0);
                if (picture->LoadImage(png.data(), png.size()))
                    return GetOrCreateManagedObject(picture);
                Object::DestroySingleObject(picture);
            }
            Texture2D* image = g_BlankPlayerImage != 0 ? dynamic_cast<Texture2D*>(InstanceIDToObjectThreadSafe(g_BlankPlayerImage)) : nullptr;
            if (image == nullptr)
            {
                image = CreateTexture2DFromCode(kAwakeCreatedFromCode, kMemTexture);
                image->InitTexture(76, 76, 5, kTextureInitMipMap);
                g_BlankPlayerImage = image->GetInstanceID();
            }
            return GetOrCreateManagedObject(image);
        });
    }

    void Internal_Authenticate() { GuardInternalCall([] { Services().GameCenterAuthenticate(); }); }
    MonoBoolean Internal_Authenticated() { return GuardInternalCall([] { return MonoBoolean(Services().GameCenterAuthenticated()); }); }
    MonoString* Internal_UserName()
    {
        return GuardInternalCall([] { return StdStringToScriptingString(Services().GameCenterUserName()); });
    }
    MonoString* Internal_UserID()
    {
        return GuardInternalCall([] { return StdStringToScriptingString(Services().GameCenterUserID()); });
    }
    MonoBoolean Internal_Underage() { return GuardInternalCall([] { return MonoBoolean(Services().GameCenterUnderage()); }); }
    void Internal_LoadFriends() { GuardInternalCall([] { Services().GameCenterLoadFriends(); }); }
    void Internal_LoadAchievementDescriptions() { GuardInternalCall([] { Services().GameCenterLoadAchievementDescriptions(); }); }
    void Internal_LoadAchievements() { GuardInternalCall([] { Services().GameCenterLoadAchievements(); }); }
    void Internal_ReportProgress(MonoString* id, double progress)
    {
        GuardInternalCall([&] { Services().GameCenterReportProgress(ScriptingStringToStdString(id), progress); });
    }
    void Internal_ReportScore(int64_t score, MonoString* category)
    {
        GuardInternalCall([&] { Services().GameCenterReportScore(score, ScriptingStringToStdString(category)); });
    }
    void Internal_LoadScores(MonoString* category)
    {
        GuardInternalCall([&] { Services().GameCenterLoadScores(ScriptingStringToStdString(category)); });
    }
    void Internal_ShowAchievementsUI() { GuardInternalCall([] { Services().GameCenterShowAchievementsUI(); }); }
    void Internal_ShowLeaderboardUI() { GuardInternalCall([] { Services().GameCenterShowLeaderboardUI(std::nullopt, 2); }); }
    void Internal_LoadUsers(MonoArray* ids) { GuardInternalCall([&] { Services().GameCenterLoadUsers(StringsOf(ids)); }); }
    void Internal_ResetAllAchievements() { GuardInternalCall([] { Services().GameCenterResetAllAchievements(); }); }
    void Internal_ShowDefaultAchievementBanner(MonoBoolean show)
    {
        GuardInternalCall([&] { Services().GameCenterShowDefaultAchievementBanner(show != 0); });
    }
    void Internal_ShowSpecificLeaderboardUI(MonoString* category, int timeScope)
    {
        GuardInternalCall([&] { Services().GameCenterShowLeaderboardUI(ScriptingStringToStdString(category), timeScope); });
    }

    // GcLeaderboard keeps its native request in m_InternalLeaderboard.
    MonoClassField* RequestField(MonoObject* self)
    {
        return mono_class_get_field_from_name(mono_object_get_class(self), "m_InternalLeaderboard");
    }
    void* RequestOf(MonoObject* self)
    {
        void* request = nullptr;
        if (MonoClassField* field = self != nullptr ? RequestField(self) : nullptr)
            mono_field_get_value(self, field, &request);
        return request;
    }
    void SetRequest(MonoObject* self, void* request)
    {
        if (MonoClassField* field = RequestField(self))
            mono_field_set_value(self, field, &request);
    }

    // A second load of one object replaces (and releases) its first request.
    void Load(MonoObject* self, void* request)
    {
        if (void* old = RequestOf(self))
            Services().GameCenterReleaseLeaderboard(old);
        SetRequest(self, request);
    }

    void GcLeaderboard_Internal_LoadScores(MonoObject* self, MonoString* category, int from, int count, int playerScope,
        int timeScope)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            Load(self, Services().GameCenterLoadLeaderboard(ScriptingStringToStdString(category), from, count, playerScope,
                           timeScope));
        });
    }

    void GcLeaderboard_Internal_LoadScoresWithUsers(MonoObject* self, MonoString* category, int timeScope, MonoArray* ids)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            Load(self, Services().GameCenterLoadLeaderboardForUsers(ScriptingStringToStdString(category), timeScope,
                           StringsOf(ids)));
        });
    }

    MonoBoolean GcLeaderboard_Loading(MonoObject* self)
    {
        return GuardInternalCall([&] { return MonoBoolean(Services().GameCenterLeaderboardLoading(RequestOf(self))); });
    }

    // Also the finalizer's call; the pointer is cleared first, so a second
    // call releases nothing.
    void GcLeaderboard_Dispose(MonoObject* self)
    {
        GuardInternalCall([&] {
            void* request = RequestOf(self);
            if (request == nullptr)
                return;
            SetRequest(self, nullptr);
            Services().GameCenterReleaseLeaderboard(request);
        });
    }

#define NUVRA_GC_BINDING(name) NUVRA_BINDING("NuvraEngine.SocialPlatforms.GameCenter.GameCenterPlatform::" #name, name)
#define NUVRA_GC_BOARD_BINDING(name) \
    NUVRA_BINDING("NuvraEngine.SocialPlatforms.GameCenter.GcLeaderboard::" #name, GcLeaderboard_##name)

    const BindingEntry kBindings[] = {
        NUVRA_GC_BINDING(Internal_Authenticate),
        NUVRA_GC_BINDING(Internal_Authenticated),
        NUVRA_GC_BINDING(Internal_UserName),
        NUVRA_GC_BINDING(Internal_UserID),
        NUVRA_GC_BINDING(Internal_Underage),
        NUVRA_GC_BINDING(Internal_UserImage),
        NUVRA_GC_BINDING(Internal_LoadFriends),
        NUVRA_GC_BINDING(Internal_LoadAchievementDescriptions),
        NUVRA_GC_BINDING(Internal_LoadAchievements),
        NUVRA_GC_BINDING(Internal_ReportProgress),
        NUVRA_GC_BINDING(Internal_ReportScore),
        NUVRA_GC_BINDING(Internal_LoadScores),
        NUVRA_GC_BINDING(Internal_ShowAchievementsUI),
        NUVRA_GC_BINDING(Internal_ShowLeaderboardUI),
        NUVRA_GC_BINDING(Internal_LoadUsers),
        NUVRA_GC_BINDING(Internal_ResetAllAchievements),
        NUVRA_GC_BINDING(Internal_ShowDefaultAchievementBanner),
        NUVRA_GC_BINDING(Internal_ShowSpecificLeaderboardUI),
        NUVRA_GC_BOARD_BINDING(Internal_LoadScores),
        NUVRA_GC_BOARD_BINDING(Internal_LoadScoresWithUsers),
        NUVRA_GC_BOARD_BINDING(Loading),
        NUVRA_GC_BOARD_BINDING(Dispose),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);

#undef NUVRA_GC_BINDING
#undef NUVRA_GC_BOARD_BINDING
}

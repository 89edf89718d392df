// Internal calls of the Game Center social platform and its leaderboard
// requests, over the player layer's social services, and the way back: the
// layer's answers become calls by name of the platform class's static
// methods, or of a leaderboard object's own, with an int or bool argument,
// none, a record array, or a record or texture with its index.
#include "Runtime/Core/Platform/ScriptPlatformServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/WWWBindings.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingInvocation.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <map>
#include <mutex>
#include <variant>

namespace GameCenterBindingsDetail
{
    // Used to find the platform class by name in Deliver. The binding macros at the end spell the
    // same namespace inside their literals, so a change has to be made in both places.
    constexpr const char* kNamespace = "NuvraEngine.SocialPlatforms.GameCenter";

    ScriptPlatformServices& Services() { return GetScriptPlatformServices(); }

    // Copies the texts out, so the service gets plain strings and no managed memory. An empty
    // array gives an empty list.
    std::vector<std::string> StringsOf(MonoArray* array)
    {
        std::vector<std::string> texts;
        const size_t count = GetScriptingArrayLength(array);
        texts.reserve(count);
        for (size_t i = 0; i < count; ++i)
            texts.push_back(ScriptingStringToStdString(GetScriptingArrayStringElement(array, i)));
        return texts;
    }

    // Leaderboard requests and the script objects that made them (weak:
    // the object's finalizer releases the request).
    std::mutex g_OwnersLock;
    // The key is the native request, which is compared but not dereferenced here; the value is the
    // weak handle. Load adds an entry and ForgetOwner removes it, both under the lock above, as is
    // the lookup in Deliver.
    std::map<const void*, uint32_t> g_Owners;

    // Follows Mono's rule for setting fields: value is the address of the data for a value type,
    // and the object itself for a reference. A name the class does not have is passed over
    // silently, so a renamed managed field would just keep its default.
    void SetField(MonoObject* boxed, const char* name, void* value)
    {
        if (MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(boxed), name))
            mono_field_set_value(boxed, field, value);
    }

    // 76 x 76, ARGB32 (format 5), no mipmaps.
    Texture2D* NewPlaceholder()
    {
        Texture2D* image = CreateTexture2DFromCode(kAwakeCreatedFromCode, kMemTexture);
        image->InitTexture(76, 76, 5, 0);
        return image;
    }
    // Each call makes another texture; placeholders are not shared.
    MonoObject* PlaceholderImage() { return GetOrCreateManagedObject(NewPlaceholder()); }

    // A picture file becomes a texture of its size; one that does not
    // decode is logged and answered with the placeholder.
    MonoObject* TextureOf(const GameCenterImage& picture)
    {
        if (picture.placeholder)
            return PlaceholderImage();
        Texture2D* texture = CreateTexture2DFromCode(kAwakeCreatedFromCode, kMemTexture);
        // The 2 x 2 size is only a start, as LoadImage gives the texture the size of the picture.
        texture->InitTexture(2, 2, 5, 0);
        if (texture->LoadImage(picture.png.data(), picture.png.size()))
            return GetOrCreateManagedObject(texture);
        // No script has seen this texture yet, so it has to be destroyed here or it would stay
        // behind unused.
        Object::DestroySingleObject(texture);
        ErrorString("The game service's picture is not an image; the placeholder stands in");
        return PlaceholderImage();
    }

    // Records are built in the parameter's own value type, field by field
    // by name; the managed layout decides nothing here.
    MonoObject* Boxed(MonoClass* klass, const GameCenterUserRecord& r)
    {
        // For a value type this makes a box. The fields are written inside it, and the callers
        // unbox it to get at the bare value.
        MonoObject* boxed = mono_object_new(mono_domain_get(), klass);
        // Numbers go through locals in these builders because the record is const and SetField
        // takes a plain void pointer. Mono copies as many bytes as the managed field has, so the
        // type of the local has to match the field.
        int32_t isFriend = r.isFriend;
        SetField(boxed, "userName", StdStringToScriptingString(r.userName));
        SetField(boxed, "userID", StdStringToScriptingString(r.userID));
        SetField(boxed, "isFriend", &isFriend);
        // A user flagged for the placeholder gets a texture of its own; for the others the field
        // is null.
        SetField(boxed, "image", r.placeholderImage ? PlaceholderImage() : nullptr);
        return boxed;
    }
    MonoObject* Boxed(MonoClass* klass, const GameCenterDescriptionRecord& r)
    {
        MonoObject* boxed = mono_object_new(mono_domain_get(), klass);
        int32_t hidden = r.hidden, points = r.points;
        SetField(boxed, "m_Identifier", StdStringToScriptingString(r.identifier));
        SetField(boxed, "m_Title", StdStringToScriptingString(r.title));
        // The description starts without a picture; Deliver passes pictures as records of their
        // own, with an index.
        SetField(boxed, "m_Image", nullptr);
        SetField(boxed, "m_AchievedDescription", StdStringToScriptingString(r.achievedDescription));
        SetField(boxed, "m_UnachievedDescription", StdStringToScriptingString(r.unachievedDescription));
        SetField(boxed, "m_Hidden", &hidden);
        SetField(boxed, "m_Points", &points);
        return boxed;
    }
    MonoObject* Boxed(MonoClass* klass, const GameCenterAchievementRecord& r)
    {
        MonoObject* boxed = mono_object_new(mono_domain_get(), klass);
        // This field is a double, so it needs a local of that type; the flags and the date are
        // 32-bit integers.
        double percent = r.percentCompleted;
        int32_t completed = r.completed, hidden = r.hidden, date = r.lastReportedDate;
        SetField(boxed, "m_Identifier", StdStringToScriptingString(r.identifier));
        SetField(boxed, "m_PercentCompleted", &percent);
        SetField(boxed, "m_Completed", &completed);
        SetField(boxed, "m_Hidden", &hidden);
        SetField(boxed, "m_LastReportedDate", &date);
        return boxed;
    }
    MonoObject* Boxed(MonoClass* klass, const GameCenterScoreRecord& r)
    {
        MonoObject* boxed = mono_object_new(mono_domain_get(), klass);
        // The score's value crosses as two 32-bit fields, low and high, and is not joined here.
        int32_t low = r.valueLow, high = r.valueHigh, date = r.date, rank = r.rank;
        SetField(boxed, "m_Category", StdStringToScriptingString(r.category));
        SetField(boxed, "m_ValueLow", &low);
        SetField(boxed, "m_ValueHigh", &high);
        SetField(boxed, "m_Date", &date);
        SetField(boxed, "m_FormattedValue", StdStringToScriptingString(r.formattedValue));
        SetField(boxed, "m_PlayerID", StdStringToScriptingString(r.playerID));
        SetField(boxed, "m_Rank", &rank);
        return boxed;
    }
    template<class Record>
    MonoArray* ArrayOf(MonoClass* arrayClass, const std::vector<Record>& records)
    {
        // The parameter's class is the array's, while the records have to be built in the class of
        // its elements.
        MonoClass* element = mono_class_get_element_class(arrayClass);
        // An empty list still gives an array, of length zero and not null. The elements are value
        // types stored in the array itself, so the loop copies the contents out of each box
        // instead of storing a reference to the box.
        MonoArray* array = CreateScriptingArray(element, records.size());
        for (size_t i = 0; i < records.size(); ++i)
            mono_value_copy_array(array, static_cast<int>(i), mono_object_unbox(Boxed(element, records[i])), 1);
        return array;
    }

    // The call's record (or plain argument) in the form the method's first
    // parameter takes; a record's index goes in the second.
    void Deliver(const GameCenterCall& call)
    {
        // An answer that comes while the managed runtime is not initialised is dropped.
        if (!IsManagedRuntimeInitialized())
            return;
        // A target left null means a static method of the platform class; otherwise the method is
        // called on the leaderboard object.
        MonoObject* target = nullptr;
        MonoClass* klass = nullptr;
        if (call.owner != nullptr)
        {
            // The lock covers the lookup only and is released at the end of this block. The
            // callback may well call Load or Dispose on a board, which take the same lock; since a
            // std::mutex cannot be taken twice by one thread, holding it during the call would
            // hang.
            std::lock_guard<std::mutex> lock(g_OwnersLock);
            auto found = g_Owners.find(call.owner);
            // A request already forgotten has no entry, and a collected object leaves its weak
            // handle with a null target. Both end in the same way, with the answer dropped.
            target = found != g_Owners.end() ? mono_gchandle_get_target(found->second) : nullptr;
            if (target == nullptr)
                return; // the board's object is gone
            klass = mono_object_get_class(target);
        }
        else
            klass = GetMonoManager().FindClass("GameCenterPlatform", kNamespace);
        // The -1 accepts any number of parameters, so the method is found by name alone. The
        // callbacks must therefore not be overloaded, or it would be unclear which one is called.
        MonoMethod* method = klass != nullptr ? mono_class_get_method_from_name(klass, call.name.c_str(), -1) : nullptr;
        if (method == nullptr)
        {
            // Reported by the invocation, which calls nothing.
            CallMethodByName(klass, call.name.c_str(), nullptr);
            return;
        }
        MonoMethodSignature* signature = mono_method_signature(method);
        MonoType* parameter = nullptr;
        if (signature != nullptr && mono_signature_get_param_count(signature) >= 1)
        {
            // Mono needs the iterator to be null at the start. One step is enough, because only
            // the first parameter decides the form of the argument.
            void* iterator = nullptr;
            parameter = mono_signature_get_params(signature, &iterator);
        }
        // Taking the class from the method itself means that the record types need not be looked
        // up by name.
        MonoClass* parameterClass = parameter != nullptr ? mono_class_from_mono_type(parameter) : nullptr;
        // A call without an argument counts as 0, which is also false for a bool parameter.
        int32_t number = call.argument.value_or(0);
        MonoBoolean flag = number != 0;
        // A writable copy of the range, declared out here so that its address is still valid when
        // the method is invoked.
        uint32_t range = 0;
        // The second slot always holds the number, which is the index when a record fills the
        // first. A description with argument 3 arrives as the record and 3. Mono reads as many
        // slots as the method has parameters, so a method with one parameter ignores the second.
        void* arguments[2] = {nullptr, &number};
        // A method without parameters needs no argument, and its parameterClass is null, so this
        // test must come first. Then a record decides by its type, after it the empty array, and
        // last the plain number by the parameter's type: an argument of 1 reaches a bool method as
        // true and an int method as 1.
        if (parameter == nullptr)
            ;
        else if (const auto* user = std::get_if<GameCenterUserRecord>(&call.record))
            arguments[0] = mono_object_unbox(Boxed(parameterClass, *user));
        else if (const auto* description = std::get_if<GameCenterDescriptionRecord>(&call.record))
            arguments[0] = mono_object_unbox(Boxed(parameterClass, *description));
        else if (const auto* image = std::get_if<GameCenterImage>(&call.record))
            arguments[0] = TextureOf(*image);
        else if (const auto* achievements = std::get_if<std::vector<GameCenterAchievementRecord>>(&call.record))
            arguments[0] = ArrayOf(parameterClass, *achievements);
        else if (const auto* scores = std::get_if<std::vector<GameCenterScoreRecord>>(&call.record))
            arguments[0] = ArrayOf(parameterClass, *scores);
        else if (const auto* score = std::get_if<GameCenterScoreRecord>(&call.record))
            arguments[0] = mono_object_unbox(Boxed(parameterClass, *score));
        else if (const auto* maxRange = std::get_if<uint32_t>(&call.record))
        {
            range = *maxRange;
            arguments[0] = &range;
        }
        else if (const auto* text = std::get_if<std::string>(&call.record))
            arguments[0] = StdStringToScriptingString(*text);
        else if (call.emptyArray)
            arguments[0] = CreateScriptingArray(mono_class_get_element_class(parameterClass), 0);
        else if (mono_type_get_type(parameter) == MONO_TYPE_BOOLEAN)
            arguments[0] = &flag;
        else
            arguments[0] = &number;
        if (target == nullptr)
        {
            // A callback that throws is logged by the invocation.
            InvokeManagedMethod(method, parameter != nullptr ? arguments : nullptr, nullptr);
            return;
        }
        // A leaderboard's callback runs on its own object. An exception is caught here and
        // reported, so it does not travel on into the service that delivered the answer.
        MonoObject* exception = nullptr;
        mono_runtime_invoke(method, target, arguments, &exception);
        if (exception != nullptr)
            ReportManagedException(exception, 0, "");
    }

    // The answers' receiver is known as soon as the bindings are.
    inline const bool g_AnswerInstalled = (g_ScriptPlatformAnswer = &Deliver, true);

    // The local player's image as last answered: the texture and, for a
    // picture, the file it was made from. Main thread only.
    int g_StoredImage = 0;
    // The whole file is kept, because comparing its bytes is how a changed picture is noticed. It
    // is empty while a placeholder is stored.
    std::vector<uint8_t> g_StoredPicture;

    // The stored picture while the service's is the same; a new one when it
    // changed; without one (not signed in, no picture) a new placeholder
    // each time, which is stored.
    MonoObject* Internal_UserImage()
    {
        return GuardInternalCall([]() -> MonoObject* {
            std::vector<uint8_t> png;
            // The picture is asked for only when the player is signed in. If either test fails,
            // the code goes on to the placeholder below.
            if (Services().GameCenterAuthenticated() && Services().GameCenterUserImage(png))
            {
                // The texture is remembered by instance id and not by pointer, so one that has
                // been destroyed in the meantime is found as null and made again.
                Texture2D* stored = g_StoredImage != 0 ? dynamic_cast<Texture2D*>(InstanceIDToObjectThreadSafe(g_StoredImage)) : nullptr;
                // Both conditions are needed: the texture must still exist and the bytes must be
                // the same. While a placeholder is stored the kept bytes are empty, so a real
                // picture does not match them.
                if (stored != nullptr && png == g_StoredPicture)
                    return GetOrCreateManagedObject(stored);
                Texture2D* picture = CreateTexture2DFromCode(kAwakeCreatedFromCode, kMemTexture);
                picture->InitTexture(2, 2, 5, 0);
                if (picture->LoadImage(png.data(), png.size()))
                {
                    // Stored only once the picture has decoded, so the id and the bytes always
                    // change together.
                    g_StoredImage = picture->GetInstanceID();
                    // The bytes are moved out of png, so this has to come after LoadImage has read
                    // them.
                    g_StoredPicture = std::move(png);
                    return GetOrCreateManagedObject(picture);
                }
                // A picture that does not decode is destroyed, and the placeholder is used as if
                // there were no picture.
                Object::DestroySingleObject(picture);
            }
            Texture2D* placeholder = NewPlaceholder();
            g_StoredImage = placeholder->GetInstanceID();
            // Clearing the bytes matters: if the old ones stayed, the same picture coming back
            // would match them and the placeholder would be returned in its place.
            g_StoredPicture.clear();
            return GetOrCreateManagedObject(placeholder);
        });
    }

    // The requests that return nothing get their results later, as calls through Deliver.
    void Internal_Authenticate() { GuardInternalCall([] { Services().GameCenterAuthenticate(); }); }
    // The conversion inside the lambda makes the guard's result a MonoBoolean, as the managed side
    // expects.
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
        // The string is converted inside the guard, so a failure there is covered as well.
        GuardInternalCall([&] { Services().GameCenterReportProgress(ScriptingStringToStdString(id), progress); });
    }
    // The score goes out as one 64-bit number, although score records come back in two halves.
    void Internal_ReportScore(int64_t score, MonoString* category)
    {
        GuardInternalCall([&] { Services().GameCenterReportScore(score, ScriptingStringToStdString(category)); });
    }
    void Internal_LoadScores(MonoString* category)
    {
        GuardInternalCall([&] { Services().GameCenterLoadScores(ScriptingStringToStdString(category)); });
    }
    void Internal_ShowAchievementsUI() { GuardInternalCall([] { Services().GameCenterShowAchievementsUI(); }); }
    // Names no category and fixes the time scope at 2; Internal_ShowSpecificLeaderboardUI makes
    // the same service call with both taken from the script.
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
        // Null if the object's class has no such field; the callers test for that.
        return mono_class_get_field_from_name(mono_object_get_class(self), "m_InternalLeaderboard");
    }
    void* RequestOf(MonoObject* self)
    {
        // Stays null for a null object, a missing field or a board that has not loaded yet, so
        // callers have a single case to test.
        void* request = nullptr;
        if (MonoClassField* field = self != nullptr ? RequestField(self) : nullptr)
            mono_field_get_value(self, field, &request);
        return request;
    }
    // The field holds a pointer as a plain value, so Mono is given the address of the local.
    // Passing null writes a zero pointer and marks the board as having no request.
    void SetRequest(MonoObject* self, void* request)
    {
        if (MonoClassField* field = RequestField(self))
            mono_field_set_value(self, field, &request);
    }

    // After this, Deliver no longer finds the request and drops its late answers. A request
    // without an entry is accepted and changes nothing.
    void ForgetOwner(void* request)
    {
        std::lock_guard<std::mutex> lock(g_OwnersLock);
        auto found = g_Owners.find(request);
        if (found == g_Owners.end())
            return;
        // The handle is stored in the entry, so it has to be freed before the entry is erased.
        mono_gchandle_free(found->second);
        g_Owners.erase(found);
    }

    // A second load of one object replaces (and releases) its first request.
    void Load(MonoObject* self, void* request)
    {
        // The new request was created before this function was entered, so the old one is still
        // alive at that point and the two cannot share an address.
        if (void* old = RequestOf(self))
        {
            // The owner goes first, so that no entry is left under the address of a released
            // request, which a later request might get again.
            ForgetOwner(old);
            Services().GameCenterReleaseLeaderboard(old);
        }
        // Also done when the new request is null, so the object does not keep pointing at the one
        // just released.
        SetRequest(self, request);
        if (request != nullptr)
        {
            std::lock_guard<std::mutex> lock(g_OwnersLock);
            // The weak handle does not track resurrection, so its target becomes null once the
            // object is found unreachable.
            g_Owners[request] = mono_gchandle_new_weakref(self, false);
        }
    }

    void GcLeaderboard_Internal_LoadScores(MonoObject* self, MonoString* category, int from, int count, int playerScope,
        int timeScope)
    {
        GuardInternalCall([&] {
            // The object is checked before the service is asked, so a null one does not start a
            // request that nobody would own.
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            Load(self, Services().GameCenterLoadLeaderboard(ScriptingStringToStdString(category), from, count, playerScope,
                           timeScope));
        });
    }

    void GcLeaderboard_Internal_LoadScoresWithUsers(MonoObject* self, MonoString* category, int timeScope, MonoArray* ids)
    {
        GuardInternalCall([&] {
            // As in the other load; here the board is chosen by a list of user ids instead of a
            // range of ranks.
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            Load(self, Services().GameCenterLoadLeaderboardForUsers(ScriptingStringToStdString(category), timeScope,
                           StringsOf(ids)));
        });
    }

    MonoBoolean GcLeaderboard_Loading(MonoObject* self)
    {
        // A board that has not loaded passes a null request on, and the service gives the answer.
        return GuardInternalCall([&] { return MonoBoolean(Services().GameCenterLeaderboardLoading(RequestOf(self))); });
    }

    // Also the finalizer's call; the pointer is cleared first, so a second
    // call releases nothing.
    void GcLeaderboard_Dispose(MonoObject* self)
    {
        GuardInternalCall([&] {
            void* request = RequestOf(self);
            // Covers a null object, a board that was never loaded and a second call alike.
            if (request == nullptr)
                return;
            SetRequest(self, nullptr);
            // Forgotten before it is released, in the same order as in Load.
            ForgetOwner(request);
            Services().GameCenterReleaseLeaderboard(request);
        });
    }

// One name gives both the text of the managed method and the C++ function, so the functions above
// must be spelled exactly like their managed methods.
#define NUVRA_GC_BINDING(name) NUVRA_BINDING("NuvraEngine.SocialPlatforms.GameCenter.GameCenterPlatform::" #name, name)
// The leaderboard's functions carry a prefix that the managed name lacks: Loading becomes the
// method GcLeaderboard::Loading and the function GcLeaderboard_Loading. This keeps the two
// classes' Internal_LoadScores apart.
#define NUVRA_GC_BOARD_BINDING(name) \
    NUVRA_BINDING("NuvraEngine.SocialPlatforms.GameCenter.GcLeaderboard::" #name, GcLeaderboard_##name)

    // A function missing from this list would compile, but the managed method would find nothing
    // to call.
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
    // Registers the table at static initialisation, just as the answer function is installed.
    inline const BindingTableRegistrar g_Registrar(kBindings);

#undef NUVRA_GC_BINDING
#undef NUVRA_GC_BOARD_BINDING
}

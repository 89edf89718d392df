// Internal calls of NuvraEngine.LocalNotification, RemoteNotification and
// NotificationServices over the player layer's notification services. A
// script notification's first field holds its native part: a handle with a
// local notification, or a remote notification record. Objects for received
// and scheduled notifications are made without their constructors and own
// copies. User info crosses as the tagged bytes the managed side writes and
// reads (NotificationUserInfo), converted here to and from platform values,
// dictionaries and arrays nested at most as deep as there.
#include "Runtime/Core/Platform/ScriptNotificationServices.h"
#include "Runtime/Bindings/BindingHelpers.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace NotificationServicesBindingsDetail
{
    // The outermost value has depth 1, so 32 containers may sit inside one another and a 33rd is
    // refused. Only dictionaries and arrays are tested, so a number or text inside the 32nd
    // container, at depth 33, still passes. PutValue and Reader::ReadValue share this limit;
    // raising it also means deeper recursion in both.
    constexpr int kMaxUserInfoDepth = 32;

    ScriptNotificationServices& Services() { return GetScriptNotificationServices(); }

    // ---------------------------------------------------------------------
    // Platform value -> tagged bytes.

    void PutCount(std::vector<uint8_t>& out, uint32_t count)
    {
        // The lowest byte goes first whatever the host's byte order: 300 is written as 44, 1, 0,
        // 0. Reader::ReadCount puts the bytes together in the same order.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(count >> (8 * i)));
    }
    template<class T>
    void PutScalar(std::vector<uint8_t>& out, char tag, T value)
    {
        out.push_back(static_cast<uint8_t>(tag));
        uint8_t bytes[sizeof(T)];
        // The value's bytes are copied as they lie in memory, so scalars follow the host's byte
        // order, unlike the counts. Reader::Scalar copies them back in the same way, and T must
        // have the same size on both sides for a given tag.
        std::memcpy(bytes, &value, sizeof(T));
        out.insert(out.end(), bytes, bytes + sizeof(T));
    }
    void PutText(std::vector<uint8_t>& out, const std::string& text)
    {
        // The length counts bytes, not characters, and no terminator follows. A two-byte UTF-8
        // character therefore adds 2, and a zero byte inside the text is kept.
        PutCount(out, static_cast<uint32_t>(text.size()));
        out.insert(out.end(), text.begin(), text.end());
    }

    // Writes value and answers true; a null value and a dictionary or array
    // nested too deep are left out (false, nothing written).
    bool PutValue(std::vector<uint8_t>& out, const plat::Value& value, int depth)
    {
        using Kind = plat::Value::Kind;
        // This test comes before a tag is written, which is what keeps the promise that a refused
        // value leaves no bytes behind.
        if ((value.kind() == Kind::Array || value.kind() == Kind::Dictionary) && depth > kMaxUserInfoDepth)
            return false;
        switch (value.kind())
        {
        case Kind::Null: return false;
        case Kind::Bool: PutScalar<uint8_t>(out, 'c', value.asBool() ? 1 : 0); return true;
        case Kind::Integer:
        {
            const int64_t number = value.asInteger();
            // The short form needs both a matching number type and a value that fits. A number of
            // type 'i' holding 5000000000 is therefore written as 'q' in eight bytes instead of
            // being cut to 32 bits.
            if (value.numberType() == 'i' && number >= INT32_MIN && number <= INT32_MAX)
                PutScalar<int32_t>(out, 'i', static_cast<int32_t>(number));
            else
                PutScalar<int64_t>(out, 'q', number);
            return true;
        }
        case Kind::Real:
            // Only a value marked as single precision is narrowed; other reals keep all eight
            // bytes.
            if (value.numberType() == 'f')
                PutScalar<float>(out, 'f', static_cast<float>(value.asReal()));
            else
                PutScalar<double>(out, 'd', value.asReal());
            return true;
        case Kind::String:
            out.push_back('S');
            PutText(out, value.asString());
            return true;
        case Kind::Data:
        {
            const std::vector<uint8_t>& bytes = value.asData();
            out.push_back('B');
            PutCount(out, static_cast<uint32_t>(bytes.size()));
            out.insert(out.end(), bytes.begin(), bytes.end());
            return true;
        }
        // A date has the same eight-byte payload as a 'd' number. The tag alone lets the reader
        // build a date again.
        case Kind::Date: PutScalar<double>(out, 'T', value.asReal()); return true;
        case Kind::Array:
        {
            out.push_back('A');
            // The number of elements that will be written is not known yet, so a zero count holds
            // the place. Its position is kept as an index because appending elements can
            // reallocate the vector and would invalidate a pointer.
            const size_t countAt = out.size();
            PutCount(out, 0);
            uint32_t count = 0;
            // Elements that cannot be written are skipped and not counted, so later ones move up:
            // [1, null, 2] is stored as two elements, 1 and 2.
            for (const plat::Value& element : value.asArray())
                count += PutValue(out, element, depth + 1) ? 1 : 0;
            // The real count replaces the placeholder, in the byte order PutCount uses. The reader
            // relies on it to know where the array ends, as there is no end mark.
            for (int i = 0; i < 4; ++i)
                out[countAt + i] = static_cast<uint8_t>(count >> (8 * i));
            return true;
        }
        case Kind::Dictionary:
        {
            out.push_back('D');
            const size_t countAt = out.size();
            PutCount(out, 0);
            uint32_t count = 0;
            for (const auto& [key, element] : value.asDictionary())
            {
                // The key has to precede its value, so it is written before it is known whether
                // the value can be. If the value is refused, cutting back to this position removes
                // the key as well. For { "a": null } the result is 'D' with a count of 0, not a
                // key without a value.
                const size_t entryAt = out.size();
                PutText(out, key);
                if (PutValue(out, element, depth + 1))
                    ++count;
                else
                    out.resize(entryAt);
            }
            for (int i = 0; i < 4; ++i)
                out[countAt + i] = static_cast<uint8_t>(count >> (8 * i));
            return true;
        }
        }
        // A kind that matches no case is treated like null: nothing is written and the caller
        // leaves the element out.
        return false;
    }

    MonoArray* UserInfoToScripting(const plat::Value& userInfo)
    {
        std::vector<uint8_t> bytes;
        // The result always encodes a dictionary. A null value, or one of another kind, is
        // replaced by an empty dictionary: the tag and four zero count bytes. The order of the two
        // tests matters, because front() needs a non-empty vector and only a true answer from
        // PutValue guarantees one.
        if (!PutValue(bytes, userInfo, 1) || bytes.front() != 'D')
            bytes = { 'D', 0, 0, 0, 0 };
        MonoArray* array = CreateScriptingArray(mono_get_byte_class(), bytes.size());
        if (array != nullptr && !bytes.empty())
            std::memcpy(GetScriptingArrayElementPtr(array, 0, 1), bytes.data(), bytes.size());
        return array;
    }

    // ---------------------------------------------------------------------
    // Tagged bytes -> platform value. Every read is bounds-checked; a
    // malformed or too deep input fails as a whole.

    class Reader
    {
    public:
        // The reader borrows the bytes, so they must outlive it. A null pointer is acceptable with
        // size 0, since the first Take then fails before the data is touched.
        Reader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}

        // Consumes exactly one value, with everything nested in it, and leaves the position just
        // behind it. A failure at any level is passed straight up, so a partly filled dictionary
        // or array is never returned. After a failure the position is somewhere inside the input
        // and the reader is not used further.
        std::optional<plat::Value> ReadValue(int depth)
        {
            uint8_t tag = 0;
            if (!Take(&tag, 1) || ((tag == 'D' || tag == 'A') && depth > kMaxUserInfoDepth))
                return std::nullopt;
            switch (tag)
            {
            case 'D':
            {
                uint32_t count = 0;
                if (!ReadCount(count))
                    return std::nullopt;
                plat::Value::Dictionary entries;
                // The count is taken from the input and only bounds the loop; nothing is reserved
                // from it. If it promises more entries than there are bytes, the next ReadText
                // fails and the whole input is refused.
                for (uint32_t i = 0; i < count; ++i)
                {
                    std::string key;
                    if (!ReadText(key))
                        return std::nullopt;
                    std::optional<plat::Value> element = ReadValue(depth + 1);
                    if (!element)
                        return std::nullopt;
                    // When a key occurs twice, the later value replaces the earlier one, so the
                    // dictionary can have fewer entries than the count says.
                    entries[key] = std::move(*element);
                }
                return plat::Value(std::move(entries));
            }
            case 'A':
            {
                uint32_t count = 0;
                if (!ReadCount(count))
                    return std::nullopt;
                plat::Value::Array elements;
                for (uint32_t i = 0; i < count; ++i)
                {
                    // Unlike the writer, which skips an element it cannot encode, the reader gives
                    // up on the whole array. Without a readable element it could not tell where
                    // the next one starts.
                    std::optional<plat::Value> element = ReadValue(depth + 1);
                    if (!element)
                        return std::nullopt;
                    elements.push_back(std::move(*element));
                }
                return plat::Value(std::move(elements));
            }
            case 'S':
            {
                std::string text;
                if (!ReadText(text))
                    return std::nullopt;
                return plat::Value(std::move(text));
            }
            case 'B':
            {
                uint32_t length = 0;
                // The length is compared with what is left before the vector is built, so it
                // neither allocates nor reads beyond the input.
                if (!ReadCount(length) || length > Remaining())
                    return std::nullopt;
                std::vector<uint8_t> bytes(m_Data + m_At, m_Data + m_At + length);
                m_At += length;
                return plat::Value::data(std::move(bytes));
            }
            case 'T': return Scalar<double>([](double v) { return plat::Value::date(v); });
            // Any non-zero byte counts as true, although PutValue writes only 0 or 1.
            case 'c': return Scalar<uint8_t>([](uint8_t v) { return plat::Value(v != 0); });
            // Each tag builds its own number type instead of one common type, so that the 32-bit
            // and 64-bit forms stay distinct when the value is encoded again.
            case 'i': return Scalar<int32_t>([](int32_t v) { return plat::Value(static_cast<int>(v)); });
            case 'q': return Scalar<int64_t>([](int64_t v) { return plat::Value(v); });
            case 'f': return Scalar<float>([](float v) { return plat::Value::real32(v); });
            case 'd': return Scalar<double>([](double v) { return plat::Value(v); });
            }
            // An unknown tag has no known length, so it cannot be skipped and the input fails.
            return std::nullopt;
        }

        // ReadValue stops after one value and ignores what follows. UserInfoFromScripting uses
        // this test to refuse leftover bytes.
        bool AtEnd() const { return m_At == m_Size; }

    private:
        // The subtraction cannot wrap, because m_At moves forward only after a length was found to
        // fit.
        size_t Remaining() const { return m_Size - m_At; }
        bool Take(void* out, size_t length)
        {
            // The length is compared with the remaining size instead of being added to the
            // position, so a huge length cannot overflow the sum. On failure neither the position
            // nor the output changes.
            if (length > Remaining())
                return false;
            std::memcpy(out, m_Data + m_At, length);
            m_At += length;
            return true;
        }
        bool ReadCount(uint32_t& count)
        {
            uint8_t bytes[4];
            if (!Take(bytes, 4))
                return false;
            // The first three bytes fit into an int after shifting. The fourth is made unsigned
            // first, because 128 or more shifted by 24 would exceed the range of int.
            count = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
            return true;
        }
        bool ReadText(std::string& text)
        {
            uint32_t length = 0;
            // Four bytes of length must be present, and then that many bytes of text. A length of
            // 0 is valid and gives an empty string.
            if (!ReadCount(length) || length > Remaining())
                return false;
            text.assign(reinterpret_cast<const char*>(m_Data + m_At), length);
            m_At += length;
            return true;
        }
        template<class T, class Make>
        std::optional<plat::Value> Scalar(Make make)
        {
            T value;
            // The value is copied out instead of being read through a cast pointer, since a scalar
            // follows a one-byte tag or a text of any length and is often not aligned for T.
            if (!Take(&value, sizeof(T)))
                return std::nullopt;
            return make(value);
        }

        // Not owned. In UserInfoFromScripting it points straight into the script array, while the
        // decoded values hold copies.
        const uint8_t* m_Data;
        size_t m_Size;
        size_t m_At = 0;
    };

    // Null for null bytes; raises and answers nothing for a malformed input.
    std::optional<plat::Value> UserInfoFromScripting(MonoArray* encoded, bool& failed)
    {
        failed = false;
        // A null array is valid and becomes a null platform value with failed left false. This is
        // how a script passes on "no user info".
        if (encoded == nullptr)
            return plat::Value();
        const size_t length = GetScriptingArrayLength(encoded);
        // An empty array has no first element to point at, so the pointer stays null. The reader
        // then fails on the missing tag, which means an empty array raises the exception while a
        // null one does not.
        const uint8_t* data = length != 0 ? static_cast<const uint8_t*>(GetScriptingArrayElementPtr(encoded, 0, 1)) : nullptr;
        Reader reader(data, length);
        std::optional<plat::Value> value = reader.ReadValue(1);
        // Three things are needed: a value that decodes, no bytes after it, and a dictionary at
        // the top. The five bytes of an empty dictionary pass; the same bytes plus one more fail,
        // and so does a lone text. The presence test must come first because the last test looks
        // into the value.
        if (!value || !reader.AtEnd() || value->kind() != plat::Value::Kind::Dictionary)
        {
            // The flag tells the caller to stop, since raising the exception is followed by an
            // ordinary return here.
            failed = true;
            RaiseNuvraException("Invalid key/value type.");
            return std::nullopt;
        }
        return value;
    }

    // ---------------------------------------------------------------------
    // Script objects and their native parts.

    LocalNotificationHandle* Local(MonoObject* self) { return static_cast<LocalNotificationHandle*>(ReadNativeStructurePointer(self)); }

    // A new script object of the class, without its constructor, owning
    // the native part; null (the part freed) when the class is missing.
    template<class Part>
    MonoObject* CreateOwner(const char* className, std::unique_ptr<Part> part)
    {
        MonoClass* klass = GetEngineScriptingClass(className);
        MonoObject* object = klass != nullptr ? mono_object_new(mono_domain_get(), klass) : nullptr;
        // Ownership is released only when there is an object to take it. On the other path the
        // unique_ptr still holds the part and frees it on return. From here on, DestroyPart with
        // the same Part type is what frees it.
        if (object != nullptr)
            SetNativeStructurePointer(object, part.release());
        return object;
    }

    MonoString* OptionalText(const std::optional<std::string>& text)
    {
        // An absent text becomes null and an empty one stays an empty string, so scripts can tell
        // them apart. The overload below keeps the same distinction in the other direction.
        return text ? StdStringToScriptingString(*text) : nullptr;
    }
    std::optional<std::string> OptionalText(MonoString* text)
    {
        return text != nullptr ? std::optional<std::string>(ScriptingStringToStdString(text)) : std::nullopt;
    }

    // The body with the object's native part; nothing once destroyed.
    template<class Part, class Result, class Body>
    Result WithPart(MonoObject* self, Body&& body)
    {
        // The native pointer is read anew on each call, because DestroyPart may have cleared it
        // since the last one. The cast relies on Part being the type stored for this script class;
        // nothing here checks it.
        return GuardInternalCall([&]() -> Result {
            if (Part* part = static_cast<Part*>(ReadNativeStructurePointer(self)))
                return body(*part);
            // A destroyed object answers with the zero value of the result type: 0 for numbers,
            // false for flags, null for objects. Void bodies simply do nothing.
            if constexpr (!std::is_void_v<Result>)
                return Result {};
        });
    }
    template<class Result, class Body>
    Result WithLocal(MonoObject* self, Body&& body)
    {
        // Result comes first in the template list so that callers name only it and the body's type
        // is deduced.
        return WithPart<LocalNotificationHandle, Result>(self, std::forward<Body>(body));
    }
    template<class Result, class Body>
    Result WithRemote(MonoObject* self, Body&& body)
    {
        // Fixes the part type to the remote record. Using it on a LocalNotification object would
        // read a handle as a record.
        return WithPart<RemoteNotificationRecord, Result>(self, std::forward<Body>(body));
    }

    // Frees the object's own native part and clears the field. Runs on the
    // finalizer thread as well: nothing shared is touched.
    template<class Part>
    void DestroyPart(MonoObject* self)
    {
        GuardInternalCall([&] {
            Part* part = static_cast<Part*>(ReadNativeStructurePointer(self));
            // The field is cleared before the part is deleted, so it never holds a pointer to
            // freed memory. A second call reads null, and deleting null does nothing, so an
            // explicit destroy followed by the finalizer frees the part once.
            SetNativeStructurePointer(self, nullptr);
            delete part;
        });
    }

    // A received notification's new owner; "Index out of bounds." when the
    // index found none.
    template<class Part>
    MonoObject* ReceivedOwner(const char* className, std::unique_ptr<Part> part)
    {
        // Only a missing part raises an exception. A missing script class also ends in null, but
        // without one, through CreateOwner.
        if (!part)
        {
            RaiseNuvraException("Index out of bounds.");
            return nullptr;
        }
        return CreateOwner(className, std::move(part));
    }

    // ---------------------------------------------------------------------
    // LocalNotification.

    void LocalNotification_InitWrapper(MonoObject* self)
    {
        // The object takes over the new handle through release(), and DestroyPart frees it later.
        // The field is overwritten without being read, so the object must not hold a part yet.
        GuardInternalCall([&] { SetNativeStructurePointer(self, Services().CreateLocalNotification().release()); });
    }

    double LocalNotification_GetFireDate(MonoObject* self)
    {
        // The number of seconds crosses unchanged in both directions. A destroyed notification
        // reads as 0.0, which a script cannot tell from a stored 0.
        return WithLocal<double>(self, [](LocalNotificationHandle& h) { return Services().GetFireDate(h); });
    }
    void LocalNotification_SetFireDate(MonoObject* self, double seconds)
    {
        WithLocal<void>(self, [&](LocalNotificationHandle& h) { Services().SetFireDate(h, seconds); });
    }
    MonoString* LocalNotification_get_timeZone(MonoObject* self)
    {
        return WithLocal<MonoString*>(self, [](LocalNotificationHandle& h) { return OptionalText(Services().GetTimeZone(h)); });
    }
    void LocalNotification_set_timeZone(MonoObject* self, MonoString* name)
    {
        // A null name reaches the services as an empty optional, not as an empty string.
        WithLocal<void>(self, [&](LocalNotificationHandle& h) { Services().SetTimeZone(h, OptionalText(name)); });
    }
    int LocalNotification_get_repeatInterval(MonoObject* self)
    {
        return WithLocal<int>(self, [](LocalNotificationHandle& h) { return static_cast<int>(Services().GetRepeatInterval(h)); });
    }
    void LocalNotification_set_repeatInterval(MonoObject* self, int unit)
    {
        // The services use an unsigned value and scripts a signed one. The casts keep the bits, so
        // -1 goes in as 4294967295 and the getter gives -1 back.
        WithLocal<void>(self, [&](LocalNotificationHandle& h) { Services().SetRepeatInterval(h, static_cast<uint32_t>(unit)); });
    }
    int LocalNotification_get_repeatCalendar(MonoObject* self)
    {
        return WithLocal<int>(self, [](LocalNotificationHandle& h) { return Services().GetRepeatCalendar(h); });
    }
    void LocalNotification_set_repeatCalendar(MonoObject* self, int index)
    {
        // The index is passed on without a range check here.
        WithLocal<void>(self, [&](LocalNotificationHandle& h) { Services().SetRepeatCalendar(h, index); });
    }

    // One body serves four text properties. The text is chosen at compile time because a binding
    // entry takes a plain function with no room for an extra argument; the table below names one
    // instantiation per property.
    template<NotificationText Which>
    MonoString* LocalNotification_GetText(MonoObject* self)
    {
        return WithLocal<MonoString*>(self, [](LocalNotificationHandle& h) { return OptionalText(Services().GetText(h, Which)); });
    }
    template<NotificationText Which>
    void LocalNotification_SetText(MonoObject* self, MonoString* text)
    {
        // Null is passed on as "no text", which the getter reports as null again if the services
        // keep it that way.
        WithLocal<void>(self, [&](LocalNotificationHandle& h) { Services().SetText(h, Which, OptionalText(text)); });
    }

    MonoBoolean LocalNotification_get_hasAction(MonoObject* self)
    {
        return WithLocal<MonoBoolean>(self, [](LocalNotificationHandle& h) -> MonoBoolean { return Services().GetHasAction(h); });
    }
    void LocalNotification_set_hasAction(MonoObject* self, MonoBoolean hasAction)
    {
        WithLocal<void>(self, [&](LocalNotificationHandle& h) { Services().SetHasAction(h, hasAction != 0); });
    }
    int LocalNotification_get_applicationIconBadgeNumber(MonoObject* self)
    {
        return WithLocal<int>(self, [](LocalNotificationHandle& h) { return Services().GetIconBadgeNumber(h); });
    }
    void LocalNotification_set_applicationIconBadgeNumber(MonoObject* self, int badge)
    {
        WithLocal<void>(self, [&](LocalNotificationHandle& h) { Services().SetIconBadgeNumber(h, badge); });
    }
    MonoString* LocalNotification_get_defaultSoundName()
    {
        // There is no object to look up here, so this goes to GuardInternalCall directly. The null
        // test is needed because a name is not guaranteed, and null is handed on as it is.
        return GuardInternalCall([]() -> MonoString* {
            const char* name = Services().GetDefaultSoundName();
            return name != nullptr ? CStringToScriptingString(name) : nullptr;
        });
    }
    MonoArray* LocalNotification_GetUserInfoData(MonoObject* self)
    {
        return WithLocal<MonoArray*>(self, [](LocalNotificationHandle& h) -> MonoArray* {
            std::optional<plat::Value> userInfo = Services().GetUserInfo(h);
            // A notification without user info gives null, while one with an empty dictionary
            // gives the five-byte encoding. A destroyed notification gives null too.
            return userInfo ? UserInfoToScripting(*userInfo) : nullptr;
        });
    }
    void LocalNotification_SetUserInfoData(MonoObject* self, MonoArray* encoded)
    {
        WithLocal<void>(self, [&](LocalNotificationHandle& h) {
            bool failed = false;
            // Decoding happens only for a live notification, so malformed bytes given to a
            // destroyed one raise nothing.
            std::optional<plat::Value> userInfo = UserInfoFromScripting(encoded, failed);
            // After a failure userInfo is empty and must not be dereferenced; skipping the call
            // also leaves the notification's earlier user info as it was. With a null array,
            // failed is false and a null value is stored.
            if (!failed)
                Services().SetUserInfo(h, *userInfo);
        });
    }

    // ---------------------------------------------------------------------
    // RemoteNotification.

    MonoString* RemoteNotification_get_alertBody(MonoObject* self)
    {
        // The remote getters read the record the object owns and do not ask the services. This
        // text is not optional, so a record without one gives its empty string, where a local
        // notification would give null.
        return WithRemote<MonoString*>(self, [](RemoteNotificationRecord& r) { return StdStringToScriptingString(r.alertBody); });
    }
    MonoBoolean RemoteNotification_get_hasAction(MonoObject* self)
    {
        return WithRemote<MonoBoolean>(self, [](RemoteNotificationRecord& r) -> MonoBoolean { return r.hasAction; });
    }
    int RemoteNotification_get_applicationIconBadgeNumber(MonoObject* self)
    {
        return WithRemote<int>(self, [](RemoteNotificationRecord& r) { return r.badge; });
    }
    MonoString* RemoteNotification_get_soundName(MonoObject* self)
    {
        return WithRemote<MonoString*>(self, [](RemoteNotificationRecord& r) { return StdStringToScriptingString(r.soundName); });
    }
    MonoArray* RemoteNotification_GetUserInfoData(MonoObject* self)
    {
        return WithRemote<MonoArray*>(self, [](RemoteNotificationRecord& r) {
            // Missing user info is encoded as an empty dictionary here, whereas the local
            // counterpart returns null. Only a destroyed notification gives null.
            return UserInfoToScripting(r.userInfo.value_or(plat::Value(plat::Value::Dictionary {})));
        });
    }
    // ---------------------------------------------------------------------
    // NotificationServices.

    int NotificationServices_get_localNotificationCount()
    {
        return GuardInternalCall([] { return Services().GetLocalNotificationCount(); });
    }

    MonoObject* NotificationServices_GetLocalNotification(int index)
    {
        // The index is not checked here; the services answer with an empty pointer when it finds
        // nothing, and ReceivedOwner turns that into the exception. Asking twice for the same
        // index makes two script objects, each owning its own handle.
        return GuardInternalCall([&] { return ReceivedOwner("LocalNotification", Services().GetLocalNotification(index)); });
    }

    // The body with the notification's handle; "(null)" for a null object.
    template<class Body>
    void WithArgument(MonoObject* notification, Body&& body)
    {
        GuardInternalCall([&] {
            // A null reference is reported to the script, but a destroyed notification is ignored
            // silently, as Local then gives null and the body does not run.
            if (ThrowNullReferenceIfNull(notification) == nullptr)
                return;
            if (LocalNotificationHandle* h = Local(notification))
                body(*h);
        });
    }

    void NotificationServices_ScheduleLocalNotification(MonoObject* notification)
    {
        // The handle is lent for the call only; the script object still owns it afterwards and
        // frees it as usual. The same holds for presenting and cancelling.
        WithArgument(notification, [](LocalNotificationHandle& h) { Services().Schedule(h); });
    }
    void NotificationServices_PresentLocalNotificationNow(MonoObject* notification)
    {
        WithArgument(notification, [](LocalNotificationHandle& h) { Services().PresentNow(h); });
    }
    void NotificationServices_CancelLocalNotification(MonoObject* notification)
    {
        WithArgument(notification, [](LocalNotificationHandle& h) { Services().Cancel(h); });
    }
    void NotificationServices_CancelAllLocalNotifications()
    {
        GuardInternalCall([] { Services().CancelAll(); });
    }

    MonoArray* NotificationServices_get_scheduledLocalNotifications()
    {
        return GuardInternalCall([]() -> MonoArray* {
            // The class is looked up first because the array needs it as its element type. Without
            // it the function returns before any handles are fetched.
            MonoClass* klass = GetEngineScriptingClass("LocalNotification");
            if (klass == nullptr)
                return nullptr;
            std::vector<std::unique_ptr<LocalNotificationHandle>> handles = Services().GetScheduled();
            MonoArray* array = CreateScriptingArray(klass, handles.size());
            // Each handle moves out of the vector into its own script object, so the vector frees
            // nothing that an object owns. The array keeps the order in which the services listed
            // the notifications.
            for (size_t i = 0; i < handles.size(); ++i)
                SetScriptingArrayObjectElement(array, i, CreateOwner("LocalNotification", std::move(handles[i])));
            return array;
        });
    }

    int NotificationServices_get_remoteNotificationCount()
    {
        return GuardInternalCall([] { return Services().GetRemoteNotificationCount(); });
    }

    MonoObject* NotificationServices_GetRemoteNotification(int index)
    {
        return GuardInternalCall([&] {
            std::optional<RemoteNotificationRecord> record = Services().GetRemoteNotification(index);
            // The record arrives by value but the script object stores a pointer, so it is moved
            // to the heap. An empty pointer stands for "not found" and lets ReceivedOwner raise
            // the same exception as for local notifications.
            return ReceivedOwner("RemoteNotification",
                record ? std::make_unique<RemoteNotificationRecord>(std::move(*record)) : std::unique_ptr<RemoteNotificationRecord>());
        });
    }

    void NotificationServices_ClearLocalNotifications()
    {
        // Script objects already handed out keep their parts, as each owns its own. Only the
        // services' list is addressed.
        GuardInternalCall([] { Services().ClearLocalNotifications(); });
    }
    void NotificationServices_ClearRemoteNotifications()
    {
        GuardInternalCall([] { Services().ClearRemoteNotifications(); });
    }
    void NotificationServices_RegisterForRemoteNotificationTypes(int types)
    {
        // The types cross as a set of bits, so the cast changes only the signedness; the getter
        // for the enabled types casts back.
        GuardInternalCall([&] { Services().RegisterForRemoteNotificationTypes(static_cast<uint32_t>(types)); });
    }
    void NotificationServices_UnregisterForRemoteNotifications()
    {
        GuardInternalCall([] { Services().UnregisterForRemoteNotifications(); });
    }
    int NotificationServices_get_enabledRemoteNotificationTypes()
    {
        return GuardInternalCall([] { return static_cast<int>(Services().GetEnabledRemoteNotificationTypes()); });
    }

    MonoArray* NotificationServices_get_deviceToken()
    {
        return GuardInternalCall([]() -> MonoArray* {
            std::optional<std::vector<uint8_t>> token = Services().GetDeviceToken();
            // No token gives null, while a present but empty one gives an array of length 0.
            if (!token)
                return nullptr;
            MonoArray* array = CreateScriptingArray(mono_get_byte_class(), token->size());
            // Copying is skipped for an empty token, since there is no first element whose address
            // could be taken.
            if (array != nullptr && !token->empty())
                std::memcpy(GetScriptingArrayElementPtr(array, 0, 1), token->data(), token->size());
            return array;
        });
    }

    MonoString* NotificationServices_get_registrationError()
    {
        // Null means that the services have no error to report.
        return GuardInternalCall([]() -> MonoString* { return OptionalText(Services().GetRegistrationError()); });
    }

    using Text = NotificationText;
    // The names must match the managed declarations exactly, and each function's parameters must
    // match its method's. Both Destroy entries use DestroyPart, and its template argument must be
    // the type that the class stores: with the wrong one, delete would run on a pointer of another
    // type.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.LocalNotification::GetFireDate", LocalNotification_GetFireDate),
        NUVRA_BINDING("NuvraEngine.LocalNotification::SetFireDate", LocalNotification_SetFireDate),
        NUVRA_BINDING("NuvraEngine.LocalNotification::get_timeZone", LocalNotification_get_timeZone),
        NUVRA_BINDING("NuvraEngine.LocalNotification::set_timeZone", LocalNotification_set_timeZone),
        NUVRA_BINDING("NuvraEngine.LocalNotification::get_repeatInterval", LocalNotification_get_repeatInterval),
        NUVRA_BINDING("NuvraEngine.LocalNotification::set_repeatInterval", LocalNotification_set_repeatInterval),
        NUVRA_BINDING("NuvraEngine.LocalNotification::get_repeatCalendar", LocalNotification_get_repeatCalendar),
        NUVRA_BINDING("NuvraEngine.LocalNotification::set_repeatCalendar", LocalNotification_set_repeatCalendar),
        NUVRA_BINDING("NuvraEngine.LocalNotification::get_alertBody", LocalNotification_GetText<Text::AlertBody>),
        NUVRA_BINDING("NuvraEngine.LocalNotification::set_alertBody", LocalNotification_SetText<Text::AlertBody>),
        NUVRA_BINDING("NuvraEngine.LocalNotification::get_alertAction", LocalNotification_GetText<Text::AlertAction>),
        NUVRA_BINDING("NuvraEngine.LocalNotification::set_alertAction", LocalNotification_SetText<Text::AlertAction>),
        NUVRA_BINDING("NuvraEngine.LocalNotification::get_hasAction", LocalNotification_get_hasAction),
        NUVRA_BINDING("NuvraEngine.LocalNotification::set_hasAction", LocalNotification_set_hasAction),
        NUVRA_BINDING("NuvraEngine.LocalNotification::get_alertLaunchImage", LocalNotification_GetText<Text::AlertLaunchImage>),
        NUVRA_BINDING("NuvraEngine.LocalNotification::set_alertLaunchImage", LocalNotification_SetText<Text::AlertLaunchImage>),
        NUVRA_BINDING("NuvraEngine.LocalNotification::get_applicationIconBadgeNumber", LocalNotification_get_applicationIconBadgeNumber),
        NUVRA_BINDING("NuvraEngine.LocalNotification::set_applicationIconBadgeNumber", LocalNotification_set_applicationIconBadgeNumber),
        NUVRA_BINDING("NuvraEngine.LocalNotification::get_soundName", LocalNotification_GetText<Text::SoundName>),
        NUVRA_BINDING("NuvraEngine.LocalNotification::set_soundName", LocalNotification_SetText<Text::SoundName>),
        NUVRA_BINDING("NuvraEngine.LocalNotification::get_defaultSoundName", LocalNotification_get_defaultSoundName),
        NUVRA_BINDING("NuvraEngine.LocalNotification::GetUserInfoData", LocalNotification_GetUserInfoData),
        NUVRA_BINDING("NuvraEngine.LocalNotification::SetUserInfoData", LocalNotification_SetUserInfoData),
        NUVRA_BINDING("NuvraEngine.LocalNotification::Destroy", DestroyPart<LocalNotificationHandle>),
        NUVRA_BINDING("NuvraEngine.LocalNotification::InitWrapper", LocalNotification_InitWrapper),
        NUVRA_BINDING("NuvraEngine.RemoteNotification::get_alertBody", RemoteNotification_get_alertBody),
        NUVRA_BINDING("NuvraEngine.RemoteNotification::get_hasAction", RemoteNotification_get_hasAction),
        NUVRA_BINDING("NuvraEngine.RemoteNotification::get_applicationIconBadgeNumber", RemoteNotification_get_applicationIconBadgeNumber),
        NUVRA_BINDING("NuvraEngine.RemoteNotification::get_soundName", RemoteNotification_get_soundName),
        NUVRA_BINDING("NuvraEngine.RemoteNotification::GetUserInfoData", RemoteNotification_GetUserInfoData),
        NUVRA_BINDING("NuvraEngine.RemoteNotification::Destroy", DestroyPart<RemoteNotificationRecord>),
        NUVRA_BINDING("NuvraEngine.NotificationServices::get_localNotificationCount", NotificationServices_get_localNotificationCount),
        NUVRA_BINDING("NuvraEngine.NotificationServices::GetLocalNotification", NotificationServices_GetLocalNotification),
        NUVRA_BINDING("NuvraEngine.NotificationServices::ScheduleLocalNotification", NotificationServices_ScheduleLocalNotification),
        NUVRA_BINDING("NuvraEngine.NotificationServices::PresentLocalNotificationNow", NotificationServices_PresentLocalNotificationNow),
        NUVRA_BINDING("NuvraEngine.NotificationServices::CancelLocalNotification", NotificationServices_CancelLocalNotification),
        NUVRA_BINDING("NuvraEngine.NotificationServices::CancelAllLocalNotifications", NotificationServices_CancelAllLocalNotifications),
        NUVRA_BINDING("NuvraEngine.NotificationServices::get_scheduledLocalNotifications", NotificationServices_get_scheduledLocalNotifications),
        NUVRA_BINDING("NuvraEngine.NotificationServices::get_remoteNotificationCount", NotificationServices_get_remoteNotificationCount),
        NUVRA_BINDING("NuvraEngine.NotificationServices::GetRemoteNotification", NotificationServices_GetRemoteNotification),
        NUVRA_BINDING("NuvraEngine.NotificationServices::ClearLocalNotifications", NotificationServices_ClearLocalNotifications),
        NUVRA_BINDING("NuvraEngine.NotificationServices::ClearRemoteNotifications", NotificationServices_ClearRemoteNotifications),
        NUVRA_BINDING("NuvraEngine.NotificationServices::RegisterForRemoteNotificationTypes", NotificationServices_RegisterForRemoteNotificationTypes),
        NUVRA_BINDING("NuvraEngine.NotificationServices::UnregisterForRemoteNotifications", NotificationServices_UnregisterForRemoteNotifications),
        NUVRA_BINDING("NuvraEngine.NotificationServices::get_enabledRemoteNotificationTypes", NotificationServices_get_enabledRemoteNotificationTypes),
        NUVRA_BINDING("NuvraEngine.NotificationServices::get_deviceToken", NotificationServices_get_deviceToken),
        NUVRA_BINDING("NuvraEngine.NotificationServices::get_registrationError", NotificationServices_get_registrationError),
    };
    // Nothing here calls a registration function: the table is handed over by this object's
    // constructor during static initialization.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}

// Internal-call bodies of NuvraEngine.WebCamTexture: creation bound to the
// managed object, play, pause and stop, the capture settings, the camera list
// (laid out from the managed WebCamDevice's own field offsets) and the pixel
// readers over the current frame. Textures resolve against the texture class;
// a wrapper bound to another kind of texture counts as missing.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Textures/ImagePixelAccess.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Video/WebCamTexture.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <cstring>
#include <limits>

// Turns each managed camera-texture call into work on the native WebCamTexture that Self finds;
// when there is none, Self raises and the caller returns a neutral value. Creation has to come
// first, since it binds the native texture to the managed object. Play, pause, stop and the plain
// settings are template instances over member pointers, while the pixel readers ask Unreadable
// before they copy from the current frame buffer. Table lists all the functions by managed name,
// and the static Registrar at the end passes that list on when it is constructed.
struct WebCamTextureBindings
{
    // Indices into the common scripting classes, used for the element types of GetPixels,
    // GetPixels32 and get_devices in that order. The class found must match what is written
    // natively: a ColorRGBA per element for the first, four bytes for the second.
    static constexpr int kColorSlot = 13;
    static constexpr int kColor32Slot = 14;
    static constexpr int kWebCamDeviceSlot = 121;

    // Resolution is in two steps: first as any Texture, without raising, then by dynamic_cast. The
    // cast gives null for a null input and for another kind of texture alike, so the single raise
    // below covers both.
    static WebCamTexture* Self(MonoObject* self)
    {
        Texture* texture = ResolveNativeObject<Texture>(self);
        WebCamTexture* camera = dynamic_cast<WebCamTexture*>(texture);
        if (camera == nullptr)
            RaiseNullExceptionObject();
        return camera;
    }

    static void Internal_CreateWebCamTexture(MonoObject* self, MonoString* name, int width, int height, int rate)
    {
        GuardInternalCall([&] {
            // The managed object is tested before anything is allocated, so a null one cannot
            // leave a native texture that nobody refers to.
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            const std::string device = ScriptingStringToStdString(name);
            WebCamTexture* texture =
                static_cast<WebCamTexture*>(ProduceObject(ClassID::WebCamTexture, 0, kMemTexture, kCreateObjectDefault));
            // If no object is produced the wrapper stays unbound, and later calls on it raise
            // through Self.
            if (texture == nullptr)
                return;
            texture->Reset();
            // Binding sits between Reset and AwakeFromLoad, so the texture already has its managed
            // object when it wakes.
            BindManagedObject(self, *texture);
            texture->AwakeFromLoad(kAwakeCreatedFromCode);
            // The requested values are written after Reset and AwakeFromLoad so that neither can
            // replace them with defaults. They are stored as given, with no range check.
            texture->m_RequestedFPS = static_cast<float>(rate);
            texture->m_RequestedWidth = width;
            texture->m_RequestedHeight = height;
            // With an empty name the texture is asked for its own choice, and that answer is
            // stored, so the device is settled at creation.
            texture->m_DeviceName = device.empty() ? texture->GetDeviceName() : device;
        });
    }

    // The member function is a template argument, so each instance is a plain static function with
    // the one-argument signature the binding table needs. Play, Pause and Stop share this body.
    template<void (WebCamTexture::*Step)()>
    static void Command(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (WebCamTexture* texture = Self(self))
                (texture->*Step)();
        });
    }

    static MonoBoolean get_isPlaying(MonoObject* self)
    {
        WebCamTexture* texture = Self(self);
        return texture != nullptr && texture->IsPlaying();
    }

    static MonoString* get_deviceName(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoString* {
            WebCamTexture* texture = Self(self);
            return texture != nullptr ? StdStringToScriptingString(texture->GetDeviceName()) : nullptr;
        });
    }

    // The name is stored as it comes: an empty one is not replaced here, unlike at creation.
    // Reading goes through GetDeviceName and not straight to this field.
    static void set_deviceName(MonoObject* self, MonoString* name)
    {
        GuardInternalCall([&] {
            if (WebCamTexture* texture = Self(self))
                texture->m_DeviceName = ScriptingStringToStdString(name);
        });
    }

    // The field pointer is a template argument, giving one bindable function per setting. A
    // missing texture yields T(), which is 0 for the int and float settings used in the table.
    template<class T, T WebCamTexture::*Field>
    static T Get(MonoObject* self)
    {
        WebCamTexture* texture = Self(self);
        return texture != nullptr ? texture->*Field : T();
    }

    // Writes the field and nothing else: no range check is made, and nothing here restarts a
    // capture that is already running.
    template<class T, T WebCamTexture::*Field>
    static void Set(MonoObject* self, T value)
    {
        if (WebCamTexture* texture = Self(self))
            texture->*Field = value;
    }

    static MonoBoolean get_isReadable(MonoObject* self)
    {
        WebCamTexture* texture = Self(self);
        return texture != nullptr && texture->IsReadable();
    }

    // One-way for scripts, as the table has no call that makes the texture readable again. While
    // capture runs, the pixel readers then log the non-readable message.
    static void MarkNonReadable(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (WebCamTexture* texture = Self(self))
                texture->SetReadable(false);
        });
    }

    static MonoArray* get_devices()
    {
        return GuardInternalCall([]() -> MonoArray* {
            // The list is copied once, so the array length and the loop below use the same set of
            // cameras even if a device is plugged in or removed meanwhile.
            const std::vector<plat::camera::CameraInfo> cameras = WebCamTexture::GetDevices();
            MonoClass* klass = GetCommonScriptingClasses().GetClass(kWebCamDeviceSlot);
            if (klass == nullptr)
                return nullptr;
            MonoArray* array = CreateScriptingArray(klass, cameras.size());
            // The offsets are looked up by field name, so the managed struct may reorder its
            // fields but not rename them. If either name is not found, the array is returned with
            // its elements still zeroed.
            MonoClassField* nameField = mono_class_get_field_from_name(klass, "m_Name");
            MonoClassField* flagsField = mono_class_get_field_from_name(klass, "m_Flags");
            if (array == nullptr || nameField == nullptr || flagsField == nullptr)
                return array;
            // Value-type field offsets count the object header, which an
            // array element has not.
            const size_t header = sizeof(MonoObject);
            // The stride comes from the runtime because it includes any padding in the struct. As
            // for offsets, with a 16-byte header a field reported at 24 lies 8 bytes into its
            // element.
            const size_t elementSize = static_cast<size_t>(mono_class_array_element_size(klass));
            for (size_t i = 0; i < cameras.size(); ++i)
            {
                char* element = static_cast<char*>(GetScriptingArrayElementPtr(array, i, elementSize));
                // The managed flags carry a single fact from here: 1 for a front-facing camera, 0
                // otherwise.
                const int32_t flags = cameras[i].frontFacing ? 1 : 0;
                std::memcpy(element + mono_field_get_offset(flagsField) - header, &flags, sizeof(flags));
                // The name is a managed reference stored into heap memory, so it must go through
                // the write barrier or the collector could miss it. The flags above are a plain
                // integer and need only a copy.
                mono_gc_wbarrier_generic_store(element + mono_field_get_offset(nameField) - header,
                    reinterpret_cast<MonoObject*>(StdStringToScriptingString(cameras[i].name)));
            }
            return array;
        });
    }

    // Why the frame cannot be read, or null.
    static const char* Unreadable(const WebCamTexture& texture)
    {
        // Capture is tested first, so a texture that is both stopped and non-readable reports that
        // it is not running.
        if (!texture.IsCaptureStarted())
            return "Cannot get pixels when webcam is not running";
        if (!texture.IsReadable())
            return "Cannot get pixels when webcam is non-readable";
        return nullptr;
    }

    // Every failure returns transparent black. An unreadable texture also logs why, while a
    // missing frame gives no message.
    static ColorRGBA GetPixel(MonoObject* self, int x, int y)
    {
        return GuardInternalCall([&]() -> ColorRGBA {
            ColorRGBA colour{0, 0, 0, 0};
            WebCamTexture* texture = Self(self);
            if (texture == nullptr)
                return colour;
            if (const char* problem = Unreadable(*texture))
            {
                ErrorString(problem);
                return colour;
            }
            const uint32_t* frame = texture->GetFrameBuffer();
            if (frame == nullptr)
                return colour;
            // x and y are not checked here; they go to the helper together with the wrap mode. The
            // helper delivers bytes, which are then scaled to 0..1: 255 becomes 1.0 and 128 about
            // 0.502.
            ColorRGBA32 pixel{};
            GetImagePixel32(pixel, reinterpret_cast<const uint8_t*>(frame), texture->GetBufferWidth(),
                texture->GetBufferHeight(), texture->GetBufferTextureFormat(), texture->GetWrapMode(), x, y);
            return ColorRGBA{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
        });
    }

    static MonoArray* GetPixels(MonoObject* self, int x, int y, int blockWidth, int blockHeight)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            // The block's size is a 64-bit product; what no array can hold
            // overflows.
            const int64_t count = static_cast<int64_t>(blockWidth) * static_cast<int64_t>(blockHeight);
            // A block of 65536 by 65536 gives 4294967296, which 32 bits would wrap to 0; here it
            // exceeds 2147483647 and raises. The sides are tested for a negative sign separately,
            // because -2 by -3 would give a plausible 6.
            if (blockWidth < 0 || blockHeight < 0 || count > std::numeric_limits<int32_t>::max())
            {
                RaiseSystemException("OverflowException", "Arithmetic operation resulted in an overflow.");
                return nullptr;
            }
            MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kColorSlot), static_cast<size_t>(count));
            // An empty block returns before the texture is resolved, so it yields an empty array
            // even for a missing texture, with no exception.
            if (array == nullptr || count == 0)
                return array;
            WebCamTexture* texture = Self(self);
            if (texture == nullptr)
                return nullptr;
            if (const char* problem = Unreadable(*texture))
            {
                ErrorString(problem);
                // The array is returned, not null, so the script gets the requested number of
                // elements, all zero. A missing frame gives the same result without a message.
                return array;
            }
            if (const uint32_t* frame = texture->GetFrameBuffer())
                GetImagePixels(reinterpret_cast<const uint8_t*>(frame), texture->GetBufferWidth(),
                    texture->GetBufferHeight(), texture->GetBufferTextureFormat(), x, y, blockWidth, blockHeight,
                    static_cast<ColorRGBA*>(GetScriptingArrayElementPtr(array, 0, sizeof(ColorRGBA))));
            return array;
        });
    }

    // Fills the script's own array when one is passed, which saves an allocation per frame, and
    // otherwise makes a new one. The returned array is the one that was filled.
    static MonoArray* GetPixels32(MonoObject* self, MonoArray* colours)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            WebCamTexture* texture = Self(self);
            if (texture == nullptr)
                return nullptr;
            const int width = texture->GetDataWidth(), height = texture->GetDataHeight();
            // Negative sides are raised to 0 before the unsigned conversion, since -1 would
            // otherwise become an enormous count. A texture with no size yet thus needs 0
            // elements.
            const uint64_t pixels = static_cast<uint64_t>(std::max(width, 0)) * static_cast<uint64_t>(std::max(height, 0));
            // The length must match exactly; a longer array is refused too. For 640 by 480 only
            // 307200 elements pass. This failure returns null, while the later ones return the
            // array unfilled.
            if (colours != nullptr && GetScriptingArrayLength(colours) != pixels)
            {
                char message[160];
                std::snprintf(message, sizeof(message), "Input color array length needs to match width * height, but %d != %d * %d",
                    static_cast<int>(GetScriptingArrayLength(colours)), width, height);
                ErrorString(message);
                return nullptr;
            }
            if (colours == nullptr)
                colours = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kColor32Slot), static_cast<size_t>(pixels));
            if (colours == nullptr || pixels == 0)
                return colours;
            if (const char* problem = Unreadable(*texture))
            {
                ErrorString(problem);
                return colours;
            }
            const uint32_t* frame = texture->GetFrameBuffer();
            // The buffer may be larger than the picture but not smaller, or the row copies below
            // would read past its rows or its end.
            if (frame == nullptr || texture->GetBufferWidth() < width || texture->GetBufferHeight() < height)
            {
                ErrorString("Buffer is too small to get image data");
                return colours;
            }
            // The frame is RGBA like the result, rows buffer width apart.
            uint8_t* out = static_cast<uint8_t*>(GetScriptingArrayElementPtr(colours, 0, 4));
            // Counted in pixels, because frame is a uint32_t pointer, whereas out advances in
            // bytes.
            const size_t stride = static_cast<size_t>(texture->GetBufferWidth());
            // Rows are copied one by one to drop the unused tail of each buffer row. With width
            // 640 and buffer width 1024, row 2 is read from pixel 2048 and written at byte 5120,
            // so the result has no gaps.
            for (int row = 0; row < height; ++row)
                std::memcpy(out + static_cast<size_t>(row) * width * 4, frame + row * stride, static_cast<size_t>(width) * 4);
            return colours;
        });
    }

    static int get_videoRotationAngle(MonoObject* self)
    {
        WebCamTexture* texture = Self(self);
        return texture != nullptr ? texture->GetVideoRotationAngle() : 0;
    }

    // A missing texture answers false with the exception pending, as in the other boolean getters.
    static MonoBoolean get_videoVerticallyMirrored(MonoObject* self)
    {
        WebCamTexture* texture = Self(self);
        return texture != nullptr && texture->IsVideoVerticallyMirrored();
    }

    static MonoBoolean get_didUpdateThisFrame(MonoObject* self)
    {
        WebCamTexture* texture = Self(self);
        return texture != nullptr && texture->DidUpdateThisFrame();
    }

    // The array is a function-local static, so the returned pointer stays valid after the call.
    // The count goes out by reference because a bare pointer does not carry it.
    static const BindingEntry* Table(size_t& count)
    {
// Adjacent string literals join, so "GetPixel" becomes "NuvraEngine.WebCamTexture::GetPixel". The
// Get and Set rows need their extra parentheses: the comma between the template arguments would
// otherwise split them into separate macro arguments.
#define WEBCAM(name, function) NUVRA_BINDING("NuvraEngine.WebCamTexture::" name, function)
        static const BindingEntry kBindings[] = {
            WEBCAM("Internal_CreateWebCamTexture", Internal_CreateWebCamTexture),
            WEBCAM("INTERNAL_CALL_Play", (Command<&WebCamTexture::Play>)),
            WEBCAM("INTERNAL_CALL_Pause", (Command<&WebCamTexture::Pause>)),
            WEBCAM("INTERNAL_CALL_Stop", (Command<&WebCamTexture::Stop>)),
            WEBCAM("get_isPlaying", get_isPlaying),
            WEBCAM("get_deviceName", get_deviceName),
            WEBCAM("set_deviceName", set_deviceName),
            WEBCAM("get_requestedFPS", (Get<float, &WebCamTexture::m_RequestedFPS>)),
            WEBCAM("set_requestedFPS", (Set<float, &WebCamTexture::m_RequestedFPS>)),
            WEBCAM("get_requestedWidth", (Get<int, &WebCamTexture::m_RequestedWidth>)),
            WEBCAM("set_requestedWidth", (Set<int, &WebCamTexture::m_RequestedWidth>)),
            WEBCAM("get_requestedHeight", (Get<int, &WebCamTexture::m_RequestedHeight>)),
            WEBCAM("set_requestedHeight", (Set<int, &WebCamTexture::m_RequestedHeight>)),
            WEBCAM("get_isReadable", get_isReadable),
            WEBCAM("MarkNonReadable", MarkNonReadable),
            WEBCAM("get_devices", get_devices),
            WEBCAM("GetPixel", GetPixel),
            WEBCAM("GetPixels", GetPixels),
            WEBCAM("GetPixels32", GetPixels32),
            WEBCAM("get_videoRotationAngle", get_videoRotationAngle),
            WEBCAM("get_videoVerticallyMirrored", get_videoVerticallyMirrored),
            WEBCAM("get_didUpdateThisFrame", get_didUpdateThisFrame),
        };
#undef WEBCAM
        count = sizeof(kBindings) / sizeof(kBindings[0]);
        return kBindings;
    }
};

namespace WebCamTextureBindingsDetail
{
    // Calls Register with a pointer and a count, since Table returns the rows from a function and
    // not as an array that could be passed whole.
    struct Registrar
    {
        Registrar()
        {
            size_t count = 0;
            const BindingEntry* rows = WebCamTextureBindings::Table(count);
            BindingTableRegistrar::Register(rows, count);
        }
    };
    // Constructing this object is what performs the registration; nothing else in this code calls
    // Table.
    inline const Registrar g_Registrar;
}

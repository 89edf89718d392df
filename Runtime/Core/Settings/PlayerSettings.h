// The project's player configuration: orientation and auto-rotation, display
// buffer formats, the target graphics API, the loading indicator, colour
// space, rendering paths, the default cursor and the bundle identifier, with
// many fields only other platforms read. The first settings manager loaded
// from the main data file (slot 0): the shell reads several fields while it
// makes the window and the GL surface. Main thread only.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <cstdint>
#include <string>

// The class a default-cursor reference names.
struct PlayerSettingsCursorTexture
{
    // The struct has no data and serves as the argument of PPtr; this string, not the C++ name,
    // names the referenced class.
    static const char* GetClassStringStatic() { return "Texture2D"; }
};

// Which screen aspect ratios the player offers.
struct SupportedAspectRatios
{
    // The type name given to the transfer code differs from the C++ name of the struct.
    static const char* GetTypeString() { return "AspectRatios"; }
    bool ratio4x3 = true;
    bool ratio5x4 = true;
    bool ratio16x10 = true;
    bool ratio16x9 = true;
    bool others = true;

    // The names visited here are the ratios themselves, not the member names, so a member can be
    // renamed freely but its string cannot. The closing Align ends the run of bools, so whatever
    // the owner visits next starts aligned.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(ratio4x3, "4:3");
        transfer.Transfer(ratio5x4, "5:4");
        transfer.Transfer(ratio16x10, "16:10");
        transfer.Transfer(ratio16x9, "16:9");
        transfer.Transfer(others, "Others");
        transfer.Align();
    }
};

// The initializers below are the values of a new object until Transfer overwrites them. After a
// load, CheckConsistency limits the fields it covers and AwakeFromLoad hands the cursor on. Most
// fields are public and read directly, so code that writes one later gets no range check.
class PlayerSettings : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(PlayerSettings, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    PlayerSettings(MemoryLabel label, ObjectCreationMode mode);

    // Rendering path kept in 0..2, colour space in 0..1.
    void CheckConsistency() override;
    // Installs the default cursor after a load from file or off the main thread, provided a
    // graphics device exists.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    // The body stands at the end of this header, where code that instantiates it with its own
    // transfer type can see it.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // Orientation 0..3: Portrait, PortraitUpsideDown, LandscapeRight,
    // LandscapeLeft; any other logs "orientation out of range" and is false.
    bool GetAutoRotationAllowed(int orientation) const;
    // The stored colour space when linear rendering is supported, else 0.
    int GetActiveColorSpace() const;
    // The project's wish, not what is in use: with 1 stored this returns 1, while
    // GetActiveColorSpace returns 0.
    int GetDesiredColorSpace() const { return m_ActiveColorSpace; }
    int GetMobileRenderingPath() const { return m_MobileRenderingPath; }

    // The stored value 2 means 0 and 1 means 6 in the current encoding.
    static int ConvertOldTargetResolution(int value);

    // Not stored; empty in the player.
    std::string m_AbsoluteURL;
    std::string m_SrcValue;

    bool AndroidProfiler = false;
    // Not a valid argument for GetAutoRotationAllowed as it stands: the default 4 lies outside
    // 0..3.
    int defaultScreenOrientation = 4;
    int targetDevice = 2;
    int targetGlesGraphics = 1;
    // Holds the current encoding once Transfer has run, so 1 and 2 do not remain here after a
    // load.
    int targetResolution = 0;
    int accelerometerFrequency = 60;
    std::string companyName;
    std::string productName;
    // The Cursor receives the instance ID of this reference together with the hotspot below, so
    // the two belong together.
    PPtr<PlayerSettingsCursorTexture> defaultCursor;
    Vector2f cursorHotspot = Vector2f(0.0f, 0.0f);
    int defaultScreenWidth = 1024;
    int defaultScreenHeight = 768;
    // This and the height below are also registered under an alternative field name each, in the
    // class initialization.
    int defaultScreenWidthWeb = 960;
    int defaultScreenHeightWeb = 600;
    int m_RenderingPath = 1;
    int m_MobileRenderingPath = 1;
    int m_ActiveColorSpace = 0;
    bool m_MTRendering = true;
    bool m_MobileMTRendering = false;
    bool m_UseDX11 = true;
    bool m_Stereoscopic3D = false;
    int iosShowActivityIndicatorOnLoading = -1;
    int androidShowActivityIndicatorOnLoading = -1;
    int displayResolutionDialog = 1;
    // These four flags answer GetAutoRotationAllowed for orientations 0 to 3 in this order, with
    // right before left.
    bool allowedAutorotateToPortrait = true;
    bool allowedAutorotateToPortraitUpsideDown = true;
    bool allowedAutorotateToLandscapeRight = true;
    bool allowedAutorotateToLandscapeLeft = true;
    bool useOSAutorotation = true;
    bool use32BitDisplayBuffer = true;
    bool use24BitDepthBuffer = true;
    bool defaultIsFullScreen = true;
    bool defaultIsNativeResolution = true;
    // Not just a load-time value: the engine manager services read it and also overwrite it while
    // the player runs.
    bool runInBackground = false;
    bool captureSingleScreen = false;
    bool overrideIPodMusic = false;
    bool prepareIOSForRecording = false;
    bool enableHWStatistics = true;
    bool usePlayerLog = true;
    bool stripPhysics = false;
    bool forceSingleInstance = false;
    bool resizableWindow = false;
    // Transfer visits this between resizableWindow and gpuSkinning, so removing it would shift the
    // fields after it in data read by position.
    bool reservedFlag = false;
    bool gpuSkinning = false;
    bool xboxPIXTextureCapture = false;
    bool xboxEnableAvatar = false;
    bool xboxEnableKinect = false;
    bool xboxEnableKinectAutoTracking = false;
    bool xboxEnableFitness = false;
    bool visibleInBackground = false;
    int macFullscreenMode = 2;
    int d3d9FullscreenMode = 1;
    bool d3d11ForceExclusiveMode = false;
    uint32_t xboxSpeechDB = 0u;
    bool xboxEnableHeadOrientation = false;
    bool xboxEnableGuest = false;
    int videoMemoryForVertexBuffers = 0;
    SupportedAspectRatios m_SupportedAspectRatios;
    std::string iPhoneBundleIdentifier = "com.Company.ProductName";
    bool metroEnableIndependentInputSource = false;
    bool metroEnableLowLatencyPresentationAPI = false;
private:
    // The hotspot node carries this meta flag in the type tree.
    static constexpr MetaFlags kMetaHotspotNode = 0x200000;
};

// Needs the settings to be loaded: the result is a reference, and the downcast is not checked.
// Code that may run earlier uses the pointer form below.
PlayerSettings& GetPlayerSettings();
// Null while the slot is empty, so callers test the result.
PlayerSettings* GetPlayerSettingsIfLoaded();

// One visit order serves every transfer type, so this sequence defines the stored layout. Adding,
// removing or moving a line changes that layout, and the strings, not the member names, are the
// stored field names. Align follows runs of bools and the strings, whose sizes would otherwise
// leave the next field at an uneven offset.
template<class TransferFunction>
void PlayerSettings::Transfer(TransferFunction& transfer)
{
    // The base class fields come first in the layout.
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(AndroidProfiler, "AndroidProfiler");
    // A single bool needs padding as well, because an int follows.
    transfer.Align();
    transfer.Transfer(defaultScreenOrientation, "defaultScreenOrientation");
    transfer.Transfer(targetDevice, "targetDevice");
    transfer.Transfer(targetGlesGraphics, "targetGlesGraphics");
    // The raw stored value arrives here and may still use the old encoding; the assignment below
    // must come after this visit. A stored 1 ends as 6, a stored 2 as 0, and a stored 0 stays 0.
    transfer.Transfer(targetResolution, "targetResolution");
    // The old encoding of the resolution choice, converted after every visit.
    targetResolution = ConvertOldTargetResolution(targetResolution);
    transfer.Transfer(accelerometerFrequency, "accelerometerFrequency");
    transfer.Align();
    transfer.Transfer(companyName, "companyName");
    transfer.Align();
    transfer.Transfer(productName, "productName");
    transfer.Align();
    transfer.Transfer(defaultCursor, "defaultCursor");
    transfer.Transfer(cursorHotspot, "cursorHotspot", kMetaHotspotNode);
    transfer.Transfer(defaultScreenWidth, "defaultScreenWidth");
    transfer.Transfer(defaultScreenHeight, "defaultScreenHeight");
    // These two strings are the targets of the registered name conversions and must match them
    // exactly.
    transfer.Transfer(defaultScreenWidthWeb, "defaultScreenWidthWeb");
    transfer.Transfer(defaultScreenHeightWeb, "defaultScreenHeightWeb");
    transfer.Transfer(m_RenderingPath, "m_RenderingPath");
    transfer.Transfer(m_MobileRenderingPath, "m_MobileRenderingPath");
    transfer.Transfer(m_ActiveColorSpace, "m_ActiveColorSpace");
    // Four bools share one Align after the last of them; an Align between them would change the
    // layout.
    transfer.Transfer(m_MTRendering, "m_MTRendering");
    transfer.Transfer(m_MobileMTRendering, "m_MobileMTRendering");
    transfer.Transfer(m_UseDX11, "m_UseDX11");
    transfer.Transfer(m_Stereoscopic3D, "m_Stereoscopic3D");
    transfer.Align();
    transfer.Transfer(iosShowActivityIndicatorOnLoading, "iosShowActivityIndicatorOnLoading");
    transfer.Transfer(androidShowActivityIndicatorOnLoading, "androidShowActivityIndicatorOnLoading");
    transfer.Transfer(displayResolutionDialog, "displayResolutionDialog");
    transfer.Transfer(allowedAutorotateToPortrait, "allowedAutorotateToPortrait");
    transfer.Transfer(allowedAutorotateToPortraitUpsideDown, "allowedAutorotateToPortraitUpsideDown");
    transfer.Transfer(allowedAutorotateToLandscapeRight, "allowedAutorotateToLandscapeRight");
    transfer.Transfer(allowedAutorotateToLandscapeLeft, "allowedAutorotateToLandscapeLeft");
    transfer.Transfer(useOSAutorotation, "useOSAutorotation");
    transfer.Transfer(use32BitDisplayBuffer, "use32BitDisplayBuffer");
    transfer.Transfer(use24BitDepthBuffer, "use24BitDepthBuffer");
    transfer.Align();
    transfer.Transfer(defaultIsFullScreen, "defaultIsFullScreen");
    transfer.Transfer(defaultIsNativeResolution, "defaultIsNativeResolution");
    transfer.Transfer(runInBackground, "runInBackground");
    transfer.Transfer(captureSingleScreen, "captureSingleScreen");
    // This name and the next contain spaces and differ from the member names, so they must not be
    // tidied to match.
    transfer.Transfer(overrideIPodMusic, "Override IPod Music");
    transfer.Transfer(prepareIOSForRecording, "Prepare IOS For Recording");
    transfer.Transfer(enableHWStatistics, "enableHWStatistics");
    transfer.Transfer(usePlayerLog, "usePlayerLog");
    transfer.Transfer(stripPhysics, "stripPhysics");
    transfer.Transfer(forceSingleInstance, "forceSingleInstance");
    transfer.Transfer(resizableWindow, "resizableWindow");
    transfer.Transfer(reservedFlag, "reservedFlag");
    transfer.Transfer(gpuSkinning, "gpuSkinning");
    transfer.Transfer(xboxPIXTextureCapture, "xboxPIXTextureCapture");
    transfer.Transfer(xboxEnableAvatar, "xboxEnableAvatar");
    transfer.Transfer(xboxEnableKinect, "xboxEnableKinect");
    transfer.Transfer(xboxEnableKinectAutoTracking, "xboxEnableKinectAutoTracking");
    transfer.Transfer(xboxEnableFitness, "xboxEnableFitness");
    transfer.Transfer(visibleInBackground, "visibleInBackground");
    // Closes the long run of bools that starts at defaultIsFullScreen; a bool added to the run
    // belongs before this line.
    transfer.Align();
    transfer.Transfer(macFullscreenMode, "macFullscreenMode");
    transfer.Transfer(d3d9FullscreenMode, "d3d9FullscreenMode");
    transfer.Transfer(d3d11ForceExclusiveMode, "d3d11ForceExclusiveMode");
    transfer.Align();
    transfer.Transfer(xboxSpeechDB, "xboxSpeechDB");
    transfer.Transfer(xboxEnableHeadOrientation, "xboxEnableHeadOrientation");
    transfer.Transfer(xboxEnableGuest, "xboxEnableGuest");
    transfer.Align();
    transfer.Transfer(videoMemoryForVertexBuffers, "videoMemoryForVertexBuffers");
    // The nested Transfer ends with its own Align, so none is needed before the string that
    // follows.
    transfer.Transfer(m_SupportedAspectRatios, "m_SupportedAspectRatios");
    transfer.Transfer(iPhoneBundleIdentifier, "iPhoneBundleIdentifier");
    transfer.Align();
    transfer.Transfer(metroEnableIndependentInputSource, "metroEnableIndependentInputSource");
    transfer.Transfer(metroEnableLowLatencyPresentationAPI, "metroEnableLowLatencyPresentationAPI");
    // Pads after the last two bools, so the object's data ends aligned.
    transfer.Align();}

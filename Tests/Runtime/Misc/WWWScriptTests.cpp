// Web requests as scripts make them, against the loopback HTTP server through
// the shell's platform request: forms in both encodings, request headers,
// text in the response's charset, a redirect to a scheme that is refused, a
// body cut short, a downloaded bundle built by the data build, a PNG and a
// body that is no image decoded into textures, the answers
// before completion and after disposal, and a coroutine that waits on a
// request.
#include "PlatformKit/Http/HttpConnection.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioModule.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Loading/WWW/WWW.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Mono/MonoManager.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Support/QuietShellServices.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"
#include "Tests/Runtime/Mono/Support/ScriptTestLog.h"
#include "Tests/Classes/Support/ShellDelegateScope.h"
#include "Tools/LocalServices/HttpFixtureServer.h"
#include "Tools/DataBuild/ObjectEncoder.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <sys/file.h>
#include <unistd.h>

// Runs static methods of managed test classes and compares the strings they return with the
// expected ones. A call goes from the script through the shell services to WWW::Create.
// WaitUntilDone then turns the run loop and the per-frame updates until the script's own isDone is
// true, and a second script method reads the result into fields joined by "|". The run loop, the
// shell services, the audio manager slot and the bundle cache manager are shared by the process,
// so each test starts from what SetUp installs and TearDown takes away again. Requests are held by
// a GC handle while native code waits on them.
void RecordClassCallbacks_NamedObject();
void RecordClassCallbacks_AssetBundle();
void RecordClassCallbacks_AudioManager();
void RecordClassCallbacks_AudioClip();

namespace WWWScriptTestsDetail
{
    // The limit of a wait on an event (a download done, a cache measured, a
    // stream ended): one only a hang reaches, below the test's own time
    // limit, as a loaded machine may take long over a download, its cache
    // write and its unpacking threads.
    constexpr double kHangLimit = 240.0;

    // The player's web requests without the rest of the shell.
    class WebShell : public QuietShellServices
    {
    public:
        // Passes the arguments on unchanged, so a request from a script gets the player's real WWW
        // object while the other shell services stay those of the quiet base class.
        WWW* CreateWebRequest(const char* url, const void* body, int length, const std::map<std::string, std::string>& headers,
            bool useCache, int version, uint32_t crc) override
        {
            return WWW::Create(url, body, length, headers, useCache, version, crc);
        }
    };

    // Handed to PrepareScriptComponentTests as a callback. A class that a test creates or loads,
    // such as a bundle, a texture or a clip, has to be recorded here.
    void RecordClasses()
    {
        RecordManagerTestEngineClasses();
        RecordClassCallbacks_NamedObject();
        RecordClassCallbacks_AssetBundle();
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_Texture2D();
        RecordClassCallbacks_AudioManager();
        RecordClassCallbacks_AudioClip();
    }

    class WWWScriptTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            PrepareScriptComponentTests(&RecordClasses);
            // Kept because the coroutine test runs whole script frames and needs the time manager
            // for them.
            m_Time = &PrepareScriptFrameTests();
            RegisterLoadingModule();
            GetLoadingServices()->CreatePersistentManager();
            plat::RunLoop::setMain(&m_Loop);
            // The player's frames tick the loop; decoding threads do not wake it.
            m_Loop.addTimer(0.0, 0.01, [] {});
            SetShellServices(&m_Shell);
            // The fixture server signs its certificate with an authority of its own. Adding that
            // authority lets the https requests of the form test pass verification.
            plat::HttpConnection::setExtraCertificateAuthorities(m_Server.caFile());
        }
        void TearDown() override
        {
            // SetUp ended at its first check, so none of the managers used below can be counted
            // on.
            if (MonoTestRuntime::StartFailed())
                return;
            // Coroutines still waiting in the delayed-call manager are dropped before the loop
            // runs once more, so they do not resume during the clean-up.
            GetDelayedCallManager().ClearAll();
            // Work already queued on the loop gets its turn while the shell services and the main
            // loop are still set.
            m_Loop.runPending();
            SetShellServices(nullptr);
            // The loop is a member of the fixture and dies with it, so the process must not keep
            // its address.
            plat::RunLoop::setMain(nullptr);
            plat::HttpConnection::setExtraCertificateAuthorities("");
            StopPreloadManager();
            // Caching is a setting of the process a script may switch off;
            // the next test starts with it on and with no cache root.
            GetBundleCacheManager().SetCachingEnabled(true);
            GetBundleCacheManager().SetCacheRoot("", 0);
        }

        static MonoObject* Call(const char* method, std::initializer_list<void*> arguments = {})
        {
            return CallOf("WebCalls", method, arguments);
        }
        // A static method of a script class of the test assembly.
        static MonoObject* CallOf(const char* className, const char* method, std::initializer_list<void*> arguments)
        {
            MonoClass* calls = GetMonoManager().FindClass(className, "NuvraBundleTests");
            MonoMethod* found = mono_class_get_method_from_name(calls, method, static_cast<int>(arguments.size()));
            EXPECT_NE(found, nullptr) << method;
            MonoObject* exception = nullptr;
            // An initializer list gives constant elements while Mono asks for a plain void**,
            // hence the cast. Object arguments are passed as the object pointer, value types as
            // the address of the value.
            MonoObject* result = mono_runtime_invoke(found, nullptr, const_cast<void**>(arguments.begin()), &exception);
            // "none" is the text for a null exception, so a managed exception shows up as a
            // failure with its own text under the method's name.
            EXPECT_EQ(ManagedExceptionText(reinterpret_cast<MonoException*>(exception)), "none") << method;
            return result;
        }
        static std::string Text(MonoObject* text) { return ManagedStringToUTF8(reinterpret_cast<MonoString*>(text)); }
        static MonoString* Managed(const std::string& text) { return mono_string_new(mono_domain_get(), text.c_str()); }

        // Runs the run loop, with the frame's web-stream and preloading
        // updates, until the script's request says it is done.
        bool WaitUntilDone(MonoObject* www)
        {
            // The getter is looked up on the object's own class, so the wait works for a request
            // made by any of the script classes.
            MonoClass* klass = mono_object_get_class(www);
            MonoMethod* isDone = mono_class_get_method_from_name(klass, "get_isDone", 0);
            return m_Loop.runUntil(
                [&] {
                    UpdateAllWebStreams();
                    GetPreloadManager().UpdateFrame();
                    MonoObject* exception = nullptr;
                    MonoObject* done = mono_runtime_invoke(isDone, www, nullptr, &exception);
                    // An exception from the getter counts as not done. The wait then runs to its
                    // limit and returns false rather than reading a missing result.
                    return exception == nullptr && *static_cast<MonoBoolean*>(mono_object_unbox(done)) != 0;
                },
                kHangLimit);
        }

        // A request the script made, its answer once done.
        std::string Fetch(const char* method, const std::string& url, const char* reader = "Done")
        {
            MonoObject* www = Call(method, { Managed(url) });
            // The handle keeps the request from being collected while the loop runs and managed
            // code allocates. It is freed after the reader has been called.
            uint32_t handle = mono_gchandle_new(www, false);
            const bool done = WaitUntilDone(www);
            // The fixed text makes a timeout readable in the failure message and matches none of
            // the expected answers.
            std::string answer = done ? Text(Call(reader, { www })) : "never done";
            mono_gchandle_free(handle);
            return answer;
        }

        // Returns the one request the server has seen since the log was last cleared, and clears
        // it for the next step. With an empty log it returns a blank request, so the caller's
        // comparisons fail instead of reading past the end.
        HttpFixture::LoggedRequest OnlyRequest()
        {
            const std::vector<HttpFixture::LoggedRequest> log = m_Server.requests();
            EXPECT_EQ(log.size(), 1u);
            m_Server.clearLog();
            return log.empty() ? HttpFixture::LoggedRequest() : log.back();
        }

        // Members are destroyed in reverse order, so the server outlives the loop, the shell and
        // the delegate that use it.
        HttpFixture::Server m_Server;
        plat::RunLoop m_Loop;
        WebShell m_Shell;
        // The shell's side that runs the requests' connections.
        ShellDelegateScope m_ShellDelegate;
        TimeManager* m_Time = nullptr;
    };

    HttpFixture::Reply Plain(int status, std::string body)
    {
        HttpFixture::Reply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }

    // A compressed bundle named bundleName whose one member holds a text
    // asset "notes" ("hello") at "assets/notes.txt", as a download's reply.
    HttpFixture::Reply NotesBundleReply(const std::string& bundleName, const std::string& memberName)
    {
        std::vector<uint8_t> member;
        // The asset bundle object names object 2 three times: in the preload table, under the path
        // "assets/notes.txt" and as the main asset. The same text asset can therefore be reached
        // by path and as the main asset.
        EXPECT_TRUE(BuildDataFileFromText("object 1 AssetBundle\n  m_Name = \"" + bundleName + "\"\n"
            "  m_PreloadTable = [&2]\n  m_Container = [{\"assets/notes.txt\", {0, 1, &2}}]\n"
            "  m_MainAsset = {0, 1, &2}\n  m_RuntimeCompatibility = 1\n"
            "object 2 TextAsset\n  m_Name = \"notes\"\n  m_Script = \"hello\"\n", "member", member));
        WebStreamContainerOptions options;
        // Compression makes the download pass through the unpacking step as well.
        options.compressed = true;
        WebStreamContainer container;
        std::string error;
        EXPECT_TRUE(WriteWebStreamContainer({ { memberName, member } }, options, container, error)) << error;
        HttpFixture::Reply reply;
        // The body is a string that carries binary data. Assigning from iterators keeps zero
        // bytes, which a C string would end at.
        reply.body.assign(container.bytes.begin(), container.bytes.end());
        reply.contentType = "application/octet-stream";
        return reply;
    }

    // Sends the request's own body back with one extra header, so a single script answer shows
    // both what was sent and how response headers are read.
    HttpFixture::Reply Echo(const HttpFixture::LoggedRequest& request)
    {
        HttpFixture::Reply reply;
        reply.body = request.body;
        reply.headers.push_back({ "X-Reply", "Mixed Case" });
        return reply;
    }
}

using WWWScriptTestsDetail::WWWScriptTest;

TEST_F(WWWScriptTest, FormsPostInBothEncodingsWithTheirHeaders)
{
    m_Server.route("POST", "/form", &WWWScriptTestsDetail::Echo);
    const std::string url = m_Server.httpsUrl("/form");

    // The fields are the error, the text, the byte count, the content type and the X-Reply header.
    // In the form, the "&" inside a value becomes %26 and spaces become "+". "name=Ann+%26+Bo" is
    // 15 characters and "&level=7" another 8, which makes the 23 seen here and in Content-Length.
    EXPECT_EQ(Fetch("PostFields", url), "none|name=Ann+%26+Bo&level=7|23|text/plain|Mixed Case");
    HttpFixture::LoggedRequest fields = OnlyRequest();
    EXPECT_EQ(fields.method, "POST");
    EXPECT_TRUE(fields.secure);
    EXPECT_EQ(fields.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(fields.header("Content-Length"), "23");
    EXPECT_EQ(fields.header("X-Nuvra-Version"), "4.6.1f1");

    Fetch("PostFile", url);
    HttpFixture::LoggedRequest file = OnlyRequest();
    const std::string type = file.header("Content-Type");
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=\"", 0), 0u) << type;
    // The length is made up of the 31 characters matched above, a boundary of 40 and the closing
    // quote. The boundary's own characters are not compared.
    EXPECT_EQ(type.size(), 31u + 40u + 1u) << type;
    ASSERT_EQ(file.parts.size(), 2u);
    // The parts are told apart by name, so their order does not matter. Whatever is not "data" has
    // to be "note".
    for (const HttpFixture::LoggedRequest::Part& part : file.parts)
    {
        if (part.name == "data")
        {
            EXPECT_EQ(part.filename, "d.bin");
            EXPECT_EQ(part.contentType, "application/octet-stream");
            EXPECT_EQ(part.content, "\x01\x02\x03");
        }
        else
        {
            EXPECT_EQ(part.name, "note");
            EXPECT_EQ(part.content, "hi");
        }
    }

    // An empty body is a GET; the caller's version header is replaced.
    m_Server.route("GET", "/form", &WWWScriptTestsDetail::Echo);
    Fetch("PostWithHeaders", url);
    const std::vector<HttpFixture::LoggedRequest> log = m_Server.requests();
    ASSERT_GE(log.size(), 1u);
    // The request with the header dictionary is the one logged last. A request with the X-Table
    // header is checked by the loop below if the log holds one.
    const HttpFixture::LoggedRequest& dictionary = log.back();
    EXPECT_EQ(dictionary.method, "POST");
    EXPECT_EQ(dictionary.body, "abc");
    EXPECT_EQ(dictionary.header("X-Dictionary"), "d");
    EXPECT_EQ(dictionary.header("X-Nuvra-Version"), "4.6.1f1");
    for (const HttpFixture::LoggedRequest& request : log)
        if (request.header("X-Table") == "12")
        {
            EXPECT_EQ(request.method, "GET");
            EXPECT_EQ(request.header("X-Nuvra-Version"), "4.6.1f1");
        }
    EXPECT_EQ(Text(Call("FlattenOdd")), "A,1|True");
}

TEST_F(WWWScriptTest, TextFollowsTheCharsetAndHeadersParseByUpperCaseName)
{
    struct Case
    {
        const char* contentType;
        std::string body;
        const char* text;
    };
    // The first case is a real conversion: the single byte E9 of ISO-8859-1 becomes C3 A9 in
    // UTF-8. The others show that the parameter's name may have capitals and its value quotes, and
    // that a missing or unknown charset reads the bytes as UTF-8.
    const Case cases[] = {
        { "text/plain; charset=iso-8859-1; format=flowed", "caf\xE9", "caf\xC3\xA9" },
        { "text/plain; Charset=\"utf-8\"", "caf\xC3\xA9", "caf\xC3\xA9" },
        { "text/plain", "caf\xC3\xA9", "caf\xC3\xA9" },
        { "text/plain; charset=no-such-set", "caf\xC3\xA9", "caf\xC3\xA9" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.contentType);
        HttpFixture::Reply reply;
        reply.body = c.body;
        reply.contentType = c.contentType;
        // Each round serves the same path again, so the new reply takes the place of the one
        // before.
        m_Server.serve("GET", "/text", reply);
        // The size counts the bytes received, not those of the converted text: 4 in the first
        // case, although its text takes 5 bytes in UTF-8. The last field is empty because this
        // reply has no X-Reply header.
        EXPECT_EQ(Fetch("Get", m_Server.httpUrl("/text")),
            std::string("none|") + c.text + "|" + std::to_string(c.body.size()) + "|" + c.contentType + "|");
    }
    // The first line has no colon and becomes STATUS. A name ends at the first colon, so the value
    // "a: b" keeps its own. A lone carriage return ends a line too, the later of two equal names
    // wins, and a line without a colon after the first is dropped.
    EXPECT_EQ(Text(Call("Headers", { Managed("HTTP/1.1 200 OK\r\nContent-Type: a: b\nx-y: 1\rX-Y: 2\nno separator") })),
        "CONTENT-TYPE=a: b;STATUS=HTTP/1.1 200 OK;X-Y=2");
    // A first line that does have a colon is an ordinary header, and no STATUS entry is made.
    EXPECT_EQ(Text(Call("Headers", { Managed("Server: s") })), "SERVER=s");
    EXPECT_EQ(Text(Call("Escapes")), "a+b%26%c3%a9||True|a b c|plain");
}

TEST_F(WWWScriptTest, FailuresShowAsTheErrorOfADoneRequest)
{
    m_Server.redirect("/away", "file:///etc/passwd");
    HttpFixture::Reply cut;
    cut.body = std::string(4096, 'x');
    // The reply is cut after 100 of its 4096 bytes, which the request must report as an error
    // rather than as a short body.
    cut.cutAfterBytes = 100;
    m_Server.serve("GET", "/cut", cut);
    m_Server.serve("GET", "/missing", WWWScriptTestsDetail::Plain(404, "gone"));

    for (const char* path : { "/away", "/cut", "/missing" })
    {
        SCOPED_TRACE(path);
        const std::string answer = Fetch("Get", m_Server.httpUrl(path), "Error");
        // "none" is what the reader gives for a request without an error, so its absence means an
        // error was set. "root:" would be text from the local file that the redirect names, so its
        // absence shows the file was not returned.
        EXPECT_EQ(answer.find("none"), std::string::npos) << answer;
        EXPECT_EQ(answer.find("root:"), std::string::npos) << answer;
    }
    // rfind with position 0 can match only at the start, so this tests for a prefix. The same form
    // is used throughout the tests below.
    EXPECT_EQ(Fetch("Get", m_Server.httpUrl("/missing"), "Error").rfind("404", 0), 0u);
}

// Local files answer as a finished transfer of their bytes; what cannot be
// read ends with an error naming the path, and a redirect never reaches one.
TEST_F(WWWScriptTest, FileUrlsReadLocalFilesAndNameThePathsTheyCannotRead)
{
    const std::string folder = ::testing::TempDir() + "www-files-" + std::to_string(getpid());
    ASSERT_TRUE(CreateDirectory(folder));
    ASSERT_TRUE(CreateDirectory(folder + "/sub folder"));
    const std::string notes = "hello file";
    ASSERT_TRUE(WriteBytesToFile(notes.data(), notes.size(), folder + "/notes.txt"));
    ASSERT_TRUE(WriteBytesToFile(notes.data(), notes.size(), folder + "/sub folder/spaced name.txt"));
    // The bundle is the body of a server reply written to disk unchanged, so one builder serves
    // both ways of reading it.
    const std::string bundle = WWWScriptTestsDetail::NotesBundleReply("local", "CAB-local").body;
    ASSERT_TRUE(WriteBytesToFile(bundle.data(), bundle.size(), folder + "/local.nuvra3d"));
    m_Server.redirect("/to-file", "file://" + folder + "/notes.txt");

    struct Case
    {
        const char* name;
        std::string url;
        const char* reader;
        std::string answer;
    };
    // No error, the text and its 10 bytes. The content type and the X-Reply header stay empty,
    // since a local file brings no response headers.
    const std::string doneText = "none|hello file|10||";
    // Reader "Error" gives the error and the byte count, so a failed read ends in "|0". The cases
    // fix how an address becomes a path: "localhost" counts as this machine and another host does
    // not, the query and the fragment are dropped, and %20 is decoded. A %00 is refused as a
    // whole, so "notes.txt%00.png" does not open notes.txt.
    const Case cases[] = {
        { "bundle", "file://" + folder + "/local.nuvra3d", "Bundle", "True|True" },
        { "text", "file://" + folder + "/notes.txt", "Done", doneText },
        { "bytes", "file://" + folder + "/notes.txt", "Error", "none|10" },
        { "localhost", "file://localhost" + folder + "/notes.txt", "Done", doneText },
        { "escaped space", "file://" + folder + "/sub%20folder/spaced%20name.txt", "Done", doneText },
        { "query and fragment", "file://" + folder + "/notes.txt?v=2#top", "Done", doneText },
        { "missing", "file://" + folder + "/none.txt", "Error",
            "cannot open file " + folder + "/none.txt: No such file or directory|0" },
        { "folder", "file://" + folder + "/sub%20folder", "Error", "cannot read file " + folder + "/sub folder: it is a folder|0" },
        { "escaped zero byte", "file://" + folder + "/notes.txt%00.png", "Error",
            "unsupported URL: a file URL names a path on this machine (file:///path)|0" },
        { "another host", "file://server" + folder + "/notes.txt", "Error",
            "unsupported URL: a file URL names a path on this machine (file:///path)|0" },
        { "other scheme", "ftp://127.0.0.1/notes.txt", "Error",
            "unsupported URL: only http, https and file addresses are requested|0" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fetch("Get", c.url, c.reader), c.answer);
    }
    const std::string redirected = Fetch("Get", m_Server.httpUrl("/to-file"), "Error");
    EXPECT_EQ(redirected.find("none"), std::string::npos) << redirected;
    // The first "|0" stands at the very end of the answer, so the redirected request carries an
    // error and no bytes.
    EXPECT_EQ(redirected.find("|0"), redirected.size() - 2) << redirected;
    DeleteRecursive(folder);
}

TEST_F(WWWScriptTest, AudioMembersAnswerNullWithoutAnAudioModuleBeforeAnyOtherCheck)
{
    // The audio tests further down register the module and TearDown does not take it away again.
    // Within one process this test therefore has to run before them.
    ASSERT_EQ(GetIAudio(), nullptr);
    // The body is no real Ogg file. Nothing may depend on that here, as the members answer before
    // the data is looked at.
    m_Server.serve("GET", "/sound.ogg", WWWScriptTestsDetail::Plain(200, "OggS not really"));
    EXPECT_EQ(Fetch("Get", m_Server.httpUrl("/sound.ogg"), "Audio"), "True,True,True,True,True|True,True,True,True,True|");
}

// With the audio module a done download becomes a clip named after the URL's
// last component; a URL that names no audio type gives null and leaves no
// clip behind unless the script names the type.
TEST_F(WWWScriptTest, AudioMembersMakeClipsThroughTheAudioModule)
{
    // SDL's dummy driver needs no sound device. It is chosen before the audio manager wakes and
    // opens its output.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RegisterAudioModule();
    Object* manager = ProduceObject(ClassID::AudioManager, 0, kMemAudio, kCreateObjectDefault);
    // The manager is put in its slot before it wakes, and GetAudioManager is used after both
    // steps.
    SetGameManagerByIndex(kAudioManagerSlot, static_cast<GameManager*>(manager));
    manager->AwakeFromLoad(kAwakeDefault);
    ASSERT_NE(GetAudioManager().GetSystem(), nullptr);

    // 100 frames of mono 16-bit sound at 22050 Hz.
    std::string wav = "RIFF....WAVEfmt ";
    // WAV fields are little-endian, so both helpers append the lowest byte first. For example,
    // 22050 is 0x5622 and is written as 22 56 00 00.
    auto u32 = [&wav](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&wav](uint16_t v) { wav += static_cast<char>(v & 0xFF); wav += static_cast<char>(v >> 8); };
    // The format chunk: 16 bytes long, PCM, one channel, 22050 frames a second, 44100 bytes a
    // second, 2 bytes a frame, 16 bits a sample. The byte rate and the frame size follow from the
    // others and must agree with them.
    u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
    wav += "data";
    // 100 frames of 2 bytes each. The samples rise in steps of 300 up to 29700, which still fits a
    // signed 16-bit value.
    u32(200);
    for (int i = 0; i < 100; ++i)
        u16(static_cast<uint16_t>(i * 300));
    // The four dots at the start hold the place of the RIFF size, which is known only now. It
    // leaves out the first 8 bytes: the file has 44 bytes of header and 200 of sound, so 236 is
    // written.
    const uint32_t riff = static_cast<uint32_t>(wav.size() - 8);
    for (int i = 0; i < 4; ++i)
        wav[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xFF);
    m_Server.serve("GET", "/sounds/tone.wav", WWWScriptTestsDetail::Plain(200, wav));
    // The same sound under a name whose extension says nothing about audio, so any difference in
    // the answers comes from the URL alone.
    m_Server.serve("GET", "/sounds/tone.bin", WWWScriptTestsDetail::Plain(200, wav));

    // Fetches a path, waits for it and asks the script for a clip of the given type. The type is
    // passed by address, as Mono expects for a value type.
    auto clipOf = [&](const std::string& path, int type) {
        MonoObject* www = Call("Get", { Managed(m_Server.httpUrl(path)) });
        uint32_t handle = mono_gchandle_new(www, false);
        std::string answer = WaitUntilDone(www) ? Text(Call("ClipOf", { www, &type })) : "never done";
        mono_gchandle_free(handle);
        return answer;
    };
    auto clips = [] {
        std::vector<int> ids;
        Object::FindAllDerivedObjects(ClassID::AudioClip, &ids, false);
        return ids.size();
    };
    LogCapture log;
    EXPECT_EQ(clipOf("/sounds/tone.wav", -1), "tone.wav 100 1 22050");
    // Counted after the first clip was made, so that clip is in both figures and an equal count
    // means the refused request left none behind.
    const size_t before = clips();
    EXPECT_EQ(clipOf("/sounds/tone.bin", 0), "null");
    EXPECT_EQ(clips(), before);
    EXPECT_NE(log.Text().find("Unable to determine the audio type from the URL"), std::string::npos) << log.Text();
    EXPECT_EQ(clipOf("/sounds/tone.bin", 20), "tone.bin 100 1 22050");
}

namespace WWWScriptTestsDetail
{
    // Seconds of a mono 1000 Hz sine of amplitude 0.5 at 48000 Hz as MP3.
    std::string Mp3Tone(double seconds)
    {
        // A growable file in memory for libsndfile: the bytes written so far and the current
        // position. It has to outlive the sound file, which gets its address as user data.
        struct Memory
        {
            std::string bytes;
            sf_count_t at = 0;
        } memory;
        SF_VIRTUAL_IO io{};
        io.get_filelen = [](void* user) -> sf_count_t { return static_cast<sf_count_t>(static_cast<Memory*>(user)->bytes.size()); };
        io.seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
            Memory& m = *static_cast<Memory*>(user);
            // Offsets count from the start, from the current position or from the end, as with
            // fseek, and the new position is returned.
            m.at = whence == SEEK_SET ? offset : whence == SEEK_CUR ? m.at + offset : static_cast<sf_count_t>(m.bytes.size()) + offset;
            return m.at;
        };
        // The file is opened for writing, so there is nothing to read and 0 bytes are reported.
        io.read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; };
        io.write = [](const void* data, sf_count_t count, void* user) -> sf_count_t {
            Memory& m = *static_cast<Memory*>(user);
            const size_t end = static_cast<size_t>(m.at + count);
            // Grows only when a write reaches past the end. After a seek back, a write replaces
            // bytes already there without cutting off what follows.
            if (m.bytes.size() < end)
                m.bytes.resize(end);
            std::memcpy(&m.bytes[static_cast<size_t>(m.at)], data, static_cast<size_t>(count));
            m.at += count;
            return count;
        };
        io.tell = [](void* user) -> sf_count_t { return static_cast<Memory*>(user)->at; };
        SF_INFO info{};
        info.samplerate = 48000;
        info.channels = 1;
        info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
        // An encoder that cannot be opened gives an empty string, which the caller's check on the
        // body size turns into a failure.
        if (file == nullptr)
            return std::string();
        std::vector<float> samples(static_cast<size_t>(seconds * 48000));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 1000.0 * static_cast<double>(i) / 48000.0));
        sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
        // The encoder is closed before the bytes are returned, since closing writes out what it
        // still holds back.
        sf_close(file);
        return memory.bytes;
    }

    // Amplitude of one frequency in a run of samples at 48000 Hz.
    float ToneAmplitude(const std::vector<float>& samples, double hz)
    {
        // Correlates the samples with a cosine and a sine of the wanted frequency. Taking both
        // makes the result independent of the tone's phase, and the factor 2/N turns the sum into
        // an amplitude: a sine of 0.5 over whole periods gives 0.5. Over a partial period the
        // result is slightly off.
        double re = 0, im = 0;
        for (size_t i = 0; i < samples.size(); ++i)
        {
            re += samples[i] * std::cos(2 * M_PI * hz * static_cast<double>(i) / 48000.0);
            im += samples[i] * std::sin(2 * M_PI * hz * static_cast<double>(i) / 48000.0);
        }
        return static_cast<float>(2 * std::sqrt(re * re + im * im) / static_cast<double>(samples.size()));
    }
}

// A streamed MP3 download trickling in (no content length, so no progress
// to size it by): the clip exists at once but is not ready before its first
// bytes, becomes ready while the transfer still runs, and its channel sounds
// the tone in the mix before the download ends and until the file's end.
TEST_F(WWWScriptTest, StreamedMp3DownloadPlaysWhileItArrives)
{
    const std::string folder = "/tmp/nuvra-e07s-stream-" + std::to_string(::getpid());
    CreateDirectory(folder);
    // SDL's disk driver writes the mix to a file instead of a device. Both variables must be set
    // before a manager opens the output; they have no effect on one that is already open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder + "/mix.raw").c_str(), 1);
    RegisterAudioModule();
    // The process has one output device: an earlier test's manager keeps it.
    Object* manager = GetAudioManagerIfExists();
    if (manager == nullptr)
    {
        manager = ProduceObject(ClassID::AudioManager, 0, kMemAudio, kCreateObjectDefault);
        SetGameManagerByIndex(kAudioManagerSlot, static_cast<GameManager*>(manager));
        manager->AwakeFromLoad(kAwakeDefault);
    }
    ASSERT_NE(GetAudioManager().GetSystem(), nullptr);

    HttpFixture::Reply trickle;
    trickle.body = WWWScriptTestsDetail::Mp3Tone(3.0);
    // An empty or tiny file would arrive before the checks made during the transfer could say
    // anything.
    ASSERT_GT(trickle.body.size(), 4000u);
    trickle.contentType = "audio/mpeg";
    // Pieces of 1000 bytes with 80 ms between them spread the transfer over many passes of the
    // loop, so the clip can be seen playing while data is still missing.
    trickle.chunkBytes = 1000;
    trickle.chunkDelayMs = 80;
    m_Server.serve("GET", "/music/Tone.MP3", trickle);

    MonoObject* www = Call("Get", { Managed(m_Server.httpUrl("/music/Tone.MP3")) });
    uint32_t wwwHandle = mono_gchandle_new(www, false);
    // The clip is asked for before the loop has run, so no byte of the body can have reached it
    // yet. That is the state the first check of ready() relies on.
    MonoObject* clipObject = Call("Streamed", { www });
    ASSERT_NE(clipObject, nullptr);
    // The clip gets a handle of its own, since the managed object is used again after many frames.
    uint32_t clipHandle = mono_gchandle_new(clipObject, false);
    auto ready = [&] { return *static_cast<MonoBoolean*>(mono_object_unbox(Call("Ready", { clipObject }))) != 0; };
    MonoMethod* isDoneMethod = mono_class_get_method_from_name(mono_object_get_class(www), "get_isDone", 0);
    auto done = [&] {
        return *static_cast<MonoBoolean*>(mono_object_unbox(mono_runtime_invoke(isDoneMethod, www, nullptr, nullptr))) != 0;
    };
    AudioClip* clip = ResolveNativeObject<AudioClip>(clipObject);
    ASSERT_NE(clip, nullptr);
    EXPECT_STREQ(clip->GetName(), "Tone.MP3");
    EXPECT_FALSE(ready());

    // The streams are updated before the audio manager, so bytes that arrived in this pass are
    // there for the audio update that follows.
    auto frame = [&] {
        UpdateAllWebStreams();
        GetAudioManager().Update();
    };
    // Stops at whichever comes first. The two checks below then tell a clip that became ready
    // during the transfer from one that had to wait for its end.
    ASSERT_TRUE(m_Loop.runUntil([&] { frame(); return ready() || done(); }, WWWScriptTestsDetail::kHangLimit));
    EXPECT_TRUE(ready());
    EXPECT_FALSE(done()) << "the clip was only ready once the whole file was in";

    plat::audio::Channel channel = clip->CreateChannel(nullptr);
    ASSERT_TRUE(channel);
    ASSERT_EQ(channel.setPaused(false), plat::audio::kOk);
    // The condition never holds, so the loop runs for the full 0.6 seconds and the tone has time
    // to reach the mix.
    m_Loop.runUntil([&] { frame(); return false; }, 0.6);
    EXPECT_FALSE(done());
    plat::audio::ChannelGroup* master = nullptr;
    GetAudioManager().GetSystem()->getMasterChannelGroup(&master);
    std::vector<float> wave(4096);
    // Takes 4096 samples of the master mix. At 48000 Hz they hold about 85.3 periods of the 1000
    // Hz tone, not a whole number, which is one reason for the tolerance below.
    ASSERT_EQ(master->getWaveData(wave.data(), static_cast<int>(wave.size()), 0), plat::audio::kOk);
    // Mono at centre pan: cos(pi/4) of 0.5 on each side.
    EXPECT_NEAR(WWWScriptTestsDetail::ToneAmplitude(wave, 1000.0), 0.354f, 0.06f);

    ASSERT_TRUE(m_Loop.runUntil([&] { frame(); return done(); }, WWWScriptTestsDetail::kHangLimit));
    bool playing = false;
    channel.isPlaying(&playing);
    EXPECT_TRUE(playing) << "the stream ended before the file did";
    // Three seconds of sound from the start; the stream ends with the file.
    ASSERT_TRUE(m_Loop.runUntil([&] { frame(); bool p = false; channel.isPlaying(&p); return !p; }, WWWScriptTestsDetail::kHangLimit));
    // Three seconds are 144000 samples. Up to 2000 may be missing, as an MP3 stream does not keep
    // the exact length of its source.
    EXPECT_GE(clip->GetSampleCount(), 3u * 48000u - 2000u);

    mono_gchandle_free(clipHandle);
    mono_gchandle_free(wwwHandle);
    // The clip goes before the manager whose sound system it plays through, and the slot is
    // emptied before the manager is destroyed.
    DestroyObjectNow(clip);
    SetGameManagerByIndex(kAudioManagerSlot, nullptr);
    DestroyObjectNow(manager);
    DeleteRecursive(folder);
}

// Streamed downloads of other kinds: trackers and Ogg are refused with
// their messages and leave no clip; a streamed WAV gets its sound from the
// whole file once it is in; bytes that are no MPEG stream make a clip that
// never becomes ready, and nothing hangs.
TEST_F(WWWScriptTest, StreamedDownloadsOfOtherKinds)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RegisterAudioModule();
    Object* manager = GetAudioManagerIfExists();
    // A manager left by an earlier test is used as it is. A new one is made only if there is none.
    if (manager == nullptr)
    {
        manager = ProduceObject(ClassID::AudioManager, 0, kMemAudio, kCreateObjectDefault);
        SetGameManagerByIndex(kAudioManagerSlot, static_cast<GameManager*>(manager));
        manager->AwakeFromLoad(kAwakeDefault);
    }
    ASSERT_NE(GetAudioManager().GetSystem(), nullptr);
    std::string wav = "RIFF....WAVEfmt ";
    auto u32 = [&wav](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&wav](uint16_t v) { wav += static_cast<char>(v & 0xFF); wav += static_cast<char>(v >> 8); };
    u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
    wav += "data";
    u32(200);
    for (int i = 0; i < 100; ++i)
        u16(static_cast<uint16_t>(i * 300));
    // The size is patched in place, so the string's length, and with it the value being written,
    // stays the same through the loop.
    for (int i = 0; i < 4; ++i)
        wav[4 + i] = static_cast<char>(((wav.size() - 8) >> (8 * i)) & 0xFF);
    m_Server.serve("GET", "/s/song.xm", WWWScriptTestsDetail::Plain(200, "Extended Module: not really"));
    m_Server.serve("GET", "/s/song.ogg", WWWScriptTestsDetail::Plain(200, "OggS not really"));
    m_Server.serve("GET", "/s/tone.wav", WWWScriptTestsDetail::Plain(200, wav));
    m_Server.serve("GET", "/s/noise.mp3", WWWScriptTestsDetail::Plain(200, std::string(3000, '\x5a')));
    // The answer holds the clip's name, whether it is ready and its sample count, or "null" when
    // no clip is made. A null "logged" means that no message is looked for. The WAV file appears
    // twice: with type 21 it is refused as a tracker, so a type named by the script outweighs the
    // file's extension.
    struct Case
    {
        const char* path;
        int type;
        const char* answer;
        const char* logged;
    } cases[] = {
        {"/s/song.xm", -1, "null", "Tracker files (XM/IT/MOD/S3M) cannot be streamed in realtime but must be fully downloaded before they can play."},
        {"/s/tone.wav", 21, "null", "Tracker files (XM/IT/MOD/S3M)"},
        {"/s/song.ogg", -1, "null", "Streaming of 'ogg' on this platform is not supported"},
        {"/s/tone.wav", -1, "tone.wav True 100", nullptr},
        {"/s/noise.mp3", -1, "noise.mp3 False 0", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        // A new capture for each case, so a message from the case before cannot satisfy this one.
        LogCapture log;
        MonoObject* www = Call("Get", { Managed(m_Server.httpUrl(c.path)) });
        uint32_t handle = mono_gchandle_new(www, false);
        ASSERT_TRUE(WaitUntilDone(www));
        int type = c.type;
        EXPECT_EQ(Text(Call("StreamedClipOf", { www, &type })), c.answer);
        // One audio update after the clip is made, so the rows without a message also show that
        // handling their data does not hang.
        GetAudioManager().Update();
        if (c.logged != nullptr)
            EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
        mono_gchandle_free(handle);
    }
}

TEST_F(WWWScriptTest, BeforeCompletionAndAfterDisposal)
{
    HttpFixture::Reply slow;
    // 64 bytes in pieces of 8 with 100 ms between them take well over half a second, so the
    // request is still running when both script calls are made.
    slow.body = std::string(64, 's');
    slow.chunkBytes = 8;
    slow.chunkDelayMs = 100;
    m_Server.serve("GET", "/slow", slow);
    MonoObject* www = Call("Get", { Managed(m_Server.httpUrl("/slow")) });
    uint32_t handle = mono_gchandle_new(www, false);
    // The loop has not run since the request was made, so the answers are those of a request with
    // nothing received: not done, two zeros and two members that throw.
    EXPECT_EQ(Text(Call("BeforeDone", { www })), "False|0|0|throws|throws");
    EXPECT_EQ(Text(Call("Disposed", { www })), "WWW class has already been disposed.");
    mono_gchandle_free(handle);
    // Disposal happened in the middle of the transfer. Running the loop a little longer lets late
    // events of the cancelled connection arrive while the fixture still exists.
    m_Loop.runFor(0.3);
}

TEST_F(WWWScriptTest, DownloadedBundlesAreReadOnceAndPriorityAndWebPlayerCallsAnswer)
{
    HttpFixture::Reply reply = WWWScriptTestsDetail::NotesBundleReply("web", "CAB-www");
    m_Server.serve("GET", "/web.nuvra3d", reply);
    m_Server.serve("GET", "/page", WWWScriptTestsDetail::Plain(200, "<html></html>"));

    EXPECT_EQ(Fetch("Get", m_Server.httpUrl("/web.nuvra3d"), "Bundle"), "True|True");
    {
        MonoObject* www = Call("Get", { Managed(m_Server.httpUrl("/page")) });
        uint32_t handle = mono_gchandle_new(www, false);
        ASSERT_TRUE(WaitUntilDone(www));
        // The capture starts after the download, so it holds just what the script call logs.
        LogCapture log;
        EXPECT_EQ(Text(Call("Extras", { www, Managed(m_Server.httpUrl("/page")) })), "2|4|0");
        const std::string message = "Requested loading nuvra web file " + m_Server.httpUrl("/page") + ". This will only be loaded in the web player.";
        EXPECT_NE(log.Text().find(message), std::string::npos) << log.Text();
        mono_gchandle_free(handle);
    }
    LogCapture log;
    // A page that downloads without an error can still fail as a bundle: the script gets null and
    // the reason is in the log.
    EXPECT_EQ(Fetch("Get", m_Server.httpUrl("/page"), "Bundle"), "null");
    EXPECT_NE(log.Text().find("The nuvra3d file is not a valid asset bundle."), std::string::npos) << log.Text();
}

// A container whose level ends past its data never completes: the request
// is done with an error naming it, raw and compressed alike; the undamaged
// one loads.
TEST_F(WWWScriptTest, ADownloadWhoseLevelEndsPastItsDataIsDoneWithAnError)
{
    for (bool compressed : { false, true })
    {
        // The damaged container comes first, so the sound one after it also shows that a failed
        // stream does not spoil the next.
        for (bool damaged : { true, false })
        {
            SCOPED_TRACE(testing::Message() << (compressed ? "NuvraWeb" : "NuvraRaw") << (damaged ? " damaged" : " sound"));
            WebStreamContainerOptions options;
            options.compressed = compressed;
            WebStreamContainer container;
            std::string error;
            ASSERT_TRUE(WriteWebStreamContainer({ { "CAB-levels", std::vector<uint8_t>(5000, 7) } }, options, container, error));
            WebStreamHeader header;
            // The container just written is parsed again for the lengths of its header strings,
            // which the offset below is built from.
            ASSERT_EQ(ParseWebStreamHeader(header, container.bytes.data(), container.bytes.data() + container.bytes.size()),
                kWebStreamHeaderComplete);
            ASSERT_EQ(header.levels.size(), 1u);
            // The one level's uncompressed end: the last word of the table.
            const size_t endAt = header.signature.size() + 1 + 4 + header.firstString.size() + 1 +
                header.secondString.size() + 1 + 4 + 4 + 4 + 4 + 4;
            ASSERT_EQ(header.levels[0].uncompressedEnd, container.uncompressedSize);
            // A single byte past the data is enough: the level then waits for an end that the
            // stream cannot reach.
            const uint32_t end = damaged ? container.uncompressedSize + 1 : container.uncompressedSize;
            // The header stores its words with the highest byte first, so the shifts run 24, 16,
            // 8, 0.
            for (int i = 0; i < 4; ++i)
                container.bytes[endAt + size_t(i)] = uint8_t(end >> (24 - 8 * i));
            HttpFixture::Reply reply;
            reply.body.assign(container.bytes.begin(), container.bytes.end());
            reply.contentType = "application/octet-stream";
            const std::string path = std::string("/levels-") + (compressed ? "web" : "raw") + (damaged ? "-bad" : "-good");
            m_Server.serve("GET", path, reply);
            const std::string answer = Fetch("Get", m_Server.httpUrl(path), "Error");
            EXPECT_NE(answer, "never done");
            // An answer that starts with "none|" means no error. It must do so for the undamaged
            // container and must not for the damaged one.
            EXPECT_EQ(answer.rfind("none|", 0) == 0, !damaged) << answer;
        }
    }
}

TEST_F(WWWScriptTest, ACoroutineWaitsOnARequestUntilItIsDone)
{
    HttpFixture::Reply slow;
    slow.body = "payload";
    slow.chunkBytes = 2;
    // The 7 bytes go out as 2, 2, 2 and 1 with 50 ms between them, so the coroutine has to wait
    // over several frames.
    slow.chunkDelayMs = 50;
    m_Server.serve("GET", "/slow", slow);

    // The object is made inactive and activated only once the script instance exists, so
    // activation finds a complete component.
    GameObject* gameObject = SceneBuilding::NewGameObject("Waiter", false);
    MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
    CreateScriptInstance(*behaviour, GetMonoManager().FindClass("WebWaiter", "NuvraBundleTests"));
    gameObject->Activate();
    MonoClass* klass = behaviour->GetClass();
    MonoClassField* resultField = mono_class_get_field_from_name(klass, "result");
    // Reads the script's static string. For a field of reference type Mono writes the reference
    // itself into the variable.
    auto result = [&] {
        MonoString* text = nullptr;
        mono_field_static_get_value(mono_class_vtable(mono_domain_get(), klass), resultField, &text);
        return ManagedStringToUTF8(text);
    };
    void* arguments[] = { Managed(m_Server.httpUrl("/slow")) };
    MonoObject* exception = nullptr;
    MonoObject* routine = mono_runtime_invoke(mono_class_get_method_from_name(klass, "Fetch", 1), behaviour->GetInstance(),
        arguments, &exception);
    ASSERT_NE(behaviour->StartCoroutineManaged(routine), nullptr);
    // Starting the coroutine runs it up to its first yield, which is after the script has set this
    // text.
    EXPECT_EQ(result(), "started");

    int frames = 0;
    const bool resumed = m_Loop.runUntil(
        [&] {
            RunScriptFrame(*m_Time, nullptr);
            ++frames;
            return result() != "started";
        },
        WWWScriptTestsDetail::kHangLimit);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(result(), "True|payload");
    // The body arrives over several run-loop passes; the coroutine did not
    // resume in the frame after it yielded.
    EXPECT_GT(frames, 2);
    // The finished coroutine has left no pending call in the delayed-call manager, where waiting
    // coroutines are scheduled.
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);
    DestroyObjectChecked(gameObject);
}

TEST_F(WWWScriptTest, TexturesAreDecodedFromTheBodyOrShowThePlaceholder)
{
    Image source(3, 2, kTextureFormatRGB24);
    // The 18 bytes are 3 x 2 pixels of 3 channels and run from 20 to 207 in steps of 11. As no two
    // are equal, swapped rows, pixels or channels would show.
    for (int i = 0; i < 18; ++i)
        source.GetImageData()[i] = uint8_t(20 + 11 * i);
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePNG(source, png));
    HttpFixture::Reply image;
    image.body.assign(png.begin(), png.end());
    image.contentType = "image/png";
    m_Server.serve("GET", "/image.png", image);
    m_Server.serve("GET", "/page", WWWScriptTestsDetail::Plain(200, "<html>no image</html>"));
    HttpFixture::Reply slow;
    slow.body = std::string(64, 's');
    slow.chunkBytes = 8;
    slow.chunkDelayMs = 100;
    m_Server.serve("GET", "/slow", slow);

    // Makes a request, waits for it and returns a new GC handle that the caller has to free. The
    // handle is kept because each finished request is used several times below.
    auto done = [&](const char* path) {
        MonoObject* www = Call("Get", { Managed(m_Server.httpUrl(path)) });
        EXPECT_TRUE(WaitUntilDone(www)) << path;
        return mono_gchandle_new(www, false);
    };
    auto www = [](uint32_t handle) { return mono_gchandle_get_target(handle); };
    // The flag is passed by address, being a value type. Each call makes a texture from the same
    // downloaded body.
    auto texture = [&](uint32_t handle, MonoBoolean nonReadable) {
        Texture2D* made = ResolveNativeObject<Texture2D>(Call("Texture", { www(handle), &nonReadable }));
        EXPECT_NE(made, nullptr);
        return made;
    };
    // The texture has 4 bytes a pixel with alpha first, the source 3 without alpha. Pixel (1, 1)
    // has its red at byte (1 * 3 + 1) * 4 + 1 = 17 of the texture and at byte 3 of source row 1.
    // Alpha is not compared.
    auto holdsSource = [&](Texture2D& made) {
        if (made.GetDataWidth() != 3 || made.GetDataHeight() != 2 || made.GetTextureFormat() != kTextureFormatARGB32)
            return false;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                for (int c = 0; c < 3; ++c)
                    if (made.GetRawImageData()[(y * 3 + x) * 4 + 1 + c] != source.GetRowPtr(y)[x * 3 + c])
                        return false;
        return true;
    };
    auto isPlaceholder = [](Texture2D& made) {
        return made.GetDataWidth() == 8 && made.GetDataHeight() == 8 && made.GetTextureFormat() == kTextureFormatRGB24;
    };

    const uint32_t png200 = done("/image.png");
    Texture2D* readable = texture(png200, 0);
    ASSERT_NE(readable, nullptr);
    EXPECT_TRUE(holdsSource(*readable));
    EXPECT_TRUE(readable->IsReadable());
    Texture2D* nonReadable = texture(png200, 1);
    ASSERT_NE(nonReadable, nullptr);
    // The pixels are the same as in the readable texture; what the flag changes here is the answer
    // of IsReadable.
    EXPECT_TRUE(holdsSource(*nonReadable));
    EXPECT_FALSE(nonReadable->IsReadable());
    EXPECT_EQ(Text(Call("TextureTwice", { www(png200) })), "True|True");

    // A body that is no image, and a request not done yet, give the placeholder.
    const uint32_t page = done("/page");
    Texture2D* notImage = texture(page, 0);
    ASSERT_NE(notImage, nullptr);
    EXPECT_TRUE(isPlaceholder(*notImage));
    // This request is deliberately not waited for. Its reply is spread over more than half a
    // second, so it is still running in the steps that need an unfinished one.
    const uint32_t running = mono_gchandle_new(Call("Get", { Managed(m_Server.httpUrl("/slow")) }), false);
    Texture2D* early = texture(running, 0);
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(isPlaceholder(*early));

    // Loading into a texture: the image replaces the placeholder; a request
    // not done leaves it; a body that is no image brings the placeholder back.
    MonoObject* target = GetOrCreateManagedObject(notImage);
    // The call reports "loaded" although the texture stays as it was, so the answer alone does not
    // tell whether an image was taken over. The check that follows does.
    EXPECT_EQ(Text(Call("LoadInto", { www(running), target })), "loaded");
    EXPECT_TRUE(isPlaceholder(*notImage));
    EXPECT_EQ(Text(Call("LoadInto", { www(png200), target })), "loaded");
    EXPECT_TRUE(holdsSource(*notImage));
    EXPECT_EQ(Text(Call("LoadInto", { www(page), target })), "loaded");
    EXPECT_TRUE(isPlaceholder(*notImage));
    // A null texture makes the call throw, and the script turns that into the text "raised".
    EXPECT_EQ(Text(Call("LoadInto", { www(png200), nullptr })), "raised");

    // The transfer still running is cancelled before the loop goes.
    EXPECT_EQ(Text(Call("Disposed", { www(running) })), "WWW class has already been disposed.");
    for (uint32_t handle : { png200, page, running })
        mono_gchandle_free(handle);
    m_Loop.runFor(0.3);
}

namespace WWWScriptTestsDetail
{
    // Records the backup marks the scripts ask the shell for.
    class BackupShell : public WebShell
    {
    public:
        // The first character tells setting a mark from clearing one, so the order and the kind of
        // the calls can be read from one list.
        void SetNoBackupFlag(const std::string& path) override { marks.push_back("+" + path); }
        void ResetNoBackupFlag(const std::string& path) override { marks.push_back("-" + path); }
        std::vector<std::string> marks;
    };
}

TEST_F(WWWScriptTest, CachedDownloadsAreFoundByUrlAndVersionUntilTheCacheIsCleaned)
{
    using namespace WWWScriptTestsDetail;
    auto CachingCall = [](const char* method, std::initializer_list<void*> arguments = {}) {
        return CallOf("CachingCalls", method, arguments);
    };
    const std::string root = ::testing::TempDir() + "caching-" + std::to_string(getpid());
    // The limit is 2^40 bytes, far above what the test stores, so no entry is removed for lack of
    // space.
    GetBundleCacheManager().SetCacheRoot(root, int64_t(1) << 40);
    BackupShell shell;
    SetShellServices(&shell);

    std::vector<uint8_t> member;
    ASSERT_TRUE(BuildDataFileFromText("object 1 TextAsset\n  m_Name = \"n\"\n  m_Script = \"x\"\n", "member", member));
    WebStreamContainer container;
    std::string error;
    ASSERT_TRUE(WriteWebStreamContainer({ { "CAB-cached", member } }, WebStreamContainerOptions(), container, error)) << error;
    HttpFixture::Reply reply;
    reply.body.assign(container.bytes.begin(), container.bytes.end());
    m_Server.serve("GET", "/cached.nuvra3d", reply);
    const std::string url = m_Server.httpUrl("/cached.nuvra3d");
    int version = 3;
    // Asks about the URL with a query added that the download below does not have. The first two
    // fields follow the version asked for; the last turns True with the first stored version and
    // is True for version 4 as well.
    auto entry = [&](int asked) {
        return Text(CachingCall("Entry", { Managed(url + "?session=1"), &asked }));
    };
    EXPECT_EQ(entry(3), "False|False|-1|False|True|False");

    MonoObject* www = CachingCall("Cached", { Managed(url), &version });
    uint32_t handle = mono_gchandle_new(www, false);
    ASSERT_TRUE(WaitUntilDone(www));
    mono_gchandle_free(handle);
    // The query is no part of the entry; another version is another entry.
    EXPECT_EQ(entry(3), "True|True|-1|False|True|True");
    EXPECT_EQ(entry(4), "False|False|-1|False|True|True");

    MonoBoolean exclude = 1;
    CachingCall("Backup", { Managed(url), &version, &exclude });
    ASSERT_EQ(shell.marks.size(), 1u);
    // The mark has to be a set ("+") on a path below the cache root. The rest of the path is
    // checked only for the name of the bundle's member.
    EXPECT_EQ(shell.marks[0].substr(0, 1 + root.size()), "+" + root);
    EXPECT_NE(shell.marks[0].find("CAB-cached"), std::string::npos) << shell.marks[0];

    LogCapture log;
    // One second above the limit of 12960000 seconds, which is 150 days. The value is lowered to
    // the limit and a message is logged; 60 is taken as it is.
    int seconds = 12960001;
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(CachingCall("Expiration", { &seconds }))), 12960000);
    EXPECT_NE(log.Text().find("Cache expiration may not be higher then 12960000"), std::string::npos) << log.Text();
    seconds = 60;
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(CachingCall("Expiration", { &seconds }))), 60);

    // A file of the cache in use (a lock held) keeps the clean from deleting
    // anything.
    const std::string busy = root + "/Shared/busy";
    ASSERT_TRUE(CreateDirectory(busy));
    FILE* lock = fopen((busy + "/__lock").c_str(), "w");
    ASSERT_NE(lock, nullptr);
    // flock belongs to the open file, not to the process, so the cache's own attempt on the same
    // file is refused even though it comes from this process.
    ASSERT_EQ(flock(fileno(lock), LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(*static_cast<MonoBoolean*>(mono_object_unbox(CachingCall("Clean"))));
    EXPECT_EQ(entry(3), "True|True|-1|False|True|True");
    // Closing the file releases the lock, and the same clean now succeeds.
    fclose(lock);
    EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(CachingCall("Clean"))));
    EXPECT_EQ(entry(3), "False|False|-1|False|True|False");

    // With caching off a cached request downloads without storing.
    MonoBoolean off = 0;
    CachingCall("Enable", { &off });
    www = CachingCall("Cached", { Managed(url), &version });
    handle = mono_gchandle_new(www, false);
    ASSERT_TRUE(WaitUntilDone(www));
    mono_gchandle_free(handle);
    // The request finished and yet the entry looks as it did before the first download.
    EXPECT_EQ(entry(3), "False|False|-1|False|True|False");
    // The cache manager lets go of the root before its folder is deleted.
    GetBundleCacheManager().SetCacheRoot("", 0);
    DeleteRecursive(root);
}

// The caches' index lists every named cache under the root with its bytes
// and expiration, deleting those whose time has passed; a named clean takes
// only one plain folder name of the root.
TEST_F(WWWScriptTest, TheCachesIndexListsNamedCachesAndNamedCleansDeleteOnlyThem)
{
    auto CachingCall = [](const char* method, std::initializer_list<void*> arguments = {}) {
        return CallOf("CachingCalls", method, arguments);
    };
    // The name is passed with its length because one of the names below has a zero byte in the
    // middle: "Other", the zero and "x" make 7 bytes.
    auto cleanNamed = [&](const std::string& name) {
        MonoString* text = mono_string_new_len(mono_domain_get(), name.data(), static_cast<unsigned>(name.size()));
        return *static_cast<MonoBoolean*>(mono_object_unbox(CachingCall("CleanNamed", { text }))) != 0;
    };
    const std::string root = ::testing::TempDir() + "caches-" + std::to_string(getpid());
    const std::string outside = ::testing::TempDir() + "outside-" + std::to_string(getpid());
    ASSERT_TRUE(CreateDirectory(outside));
    GetBundleCacheManager().SetCacheRoot(root, int64_t(1) << 40);
    // The shared cache opens (and makes its folder) first, so what follows
    // is the index's to find.
    ASSERT_NE(GetBundleCacheManager().GetCurrentCache(), nullptr);
    // Passing true asks for the folder to be created, so the shared cache exists on disk before
    // the other folders are added beside it.
    ASSERT_FALSE(GetBundleCacheManager().GetCurrentCache()->GetPath("", true).empty());
    auto write = [](const std::string& path, const std::string& text) {
        ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), path)) << path;
    };
    const int now = static_cast<int>(BundleCache::Now());
    // "Old" expired an hour ago; "Other" has no "__info"; "Temp" is the
    // downloads' own folder; "Link" points outside the root.
    for (const char* name : { "Old", "Other", "Other/entry" })
        ASSERT_TRUE(CreateDirectory(root + "/" + name));
    // The first line is the time the cache expires. 3600 seconds before now means it is already
    // over, so listing the caches must delete the folder.
    write(root + "/Old/__info", std::to_string(now - 3600) + "\n1\n0\n");
    // The single file of 100 bytes is the figure the index has to reach for "Other".
    write(root + "/Other/entry/data", std::string(100, 'd'));
    ASSERT_EQ(symlink(outside.c_str(), (root + "/Link").c_str()), 0);
    write(outside + "/keep", "k");

    int since = now;
    // A listed cache measures itself on its own worker: its figure grows
    // from 0 until that worker is done.
    std::string index;
    // Asks again on each pass until the size is complete. If that does not happen within the
    // limit, the check below fails and prints the last index.
    m_Loop.runUntil([&] {
        index = Text(CachingCall("Index", { &since }));
        return index.rfind("Other:100:", 0) == 0;
    }, WWWScriptTestsDetail::kHangLimit);
    EXPECT_EQ(index.rfind("Other:100:True;Shared:", 0), 0u) << index;
    EXPECT_EQ(index.find("Old"), std::string::npos) << index;
    EXPECT_EQ(index.find("Temp"), std::string::npos) << index;
    EXPECT_EQ(index.find("Link"), std::string::npos) << index;
    EXPECT_FALSE(DirectoryExists(root + "/Old"));

    // The refused names are an empty one, the parent folder, a nested path, a path out of the
    // root, the downloads' folder and a symbolic link. A clean that followed "Link" would delete
    // the file "keep" outside the root.
    for (const char* refused : { "", "..", "Other/entry", "../outside", "Temp", "Link" })
        EXPECT_FALSE(cleanNamed(refused)) << refused;
    EXPECT_TRUE(FileExists(outside + "/keep"));
    EXPECT_TRUE(DirectoryExists(root + "/Other/entry"));
    // A NUL cuts nothing short: the whole name is refused.
    EXPECT_FALSE(cleanNamed(std::string("Other\0x", 7)));
    EXPECT_TRUE(DirectoryExists(root + "/Other"));

    EXPECT_TRUE(cleanNamed("Other"));
    EXPECT_FALSE(DirectoryExists(root + "/Other"));
    const std::string after = Text(CachingCall("Index", { &since }));
    // With "Other" gone the shared cache is first in the list; cleaning by name did not touch it.
    EXPECT_EQ(after.rfind("Shared:", 0), 0u) << after;
    EXPECT_EQ(after.find("Other"), std::string::npos) << after;

    GetBundleCacheManager().SetCacheRoot("", 0);
    DeleteRecursive(root);
    DeleteRecursive(outside);
}

// While the cache's worker measures a cache of a few thousand entries, a
// script reading the figures every frame gets what is measured so far at
// once; ready turns true when the last entry is counted.
TEST_F(WWWScriptTest, CachingIsReadyOnceItsFoldersAreMeasuredAndNeverWaitsBefore)
{
    const std::string root = ::testing::TempDir() + "ready-cache-" + std::to_string(getpid());
    const std::string shared = root + "/" + BundleCache::kSharedCacheName;
    ASSERT_TRUE(CreateDirectory(root));
    ASSERT_TRUE(CreateDirectory(shared));
    const int entries = 4000;
    // The entry's record ends with the name of its data file, the "data" written below.
    const std::string info = "-1\n" + std::to_string(BundleCache::Now()) + "\n1\ndata\n";
    const std::string data(10, 'd');
    for (int i = 0; i < entries; ++i)
    {
        const std::string folder = shared + "/entry" + std::to_string(i);
        ASSERT_TRUE(CreateDirectory(folder));
        ASSERT_TRUE(WriteBytesToFile(info.data(), info.size(), folder + "/__info"));
        ASSERT_TRUE(WriteBytesToFile(data.data(), data.size(), folder + "/data"));
    }
    // The script's call is compiled before the clock starts.
    CallOf("CachingCalls", "Readiness", {});
    // The clock starts before the root is set, because setting it is what starts the measuring.
    const auto opened = std::chrono::steady_clock::now();
    GetBundleCacheManager().SetCacheRoot(root, int64_t(1) << 40);
    std::vector<std::string> answers;
    double slowest = 0;
    // The limit on frames ends the loop if the cache never becomes ready; the comparison of the
    // last answer then fails.
    for (int frame = 0; frame < 100000; ++frame)
    {
        const auto start = std::chrono::steady_clock::now();
        answers.push_back(Text(CallOf("CachingCalls", "Readiness", {})));
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (answers.back().rfind("True|", 0) == 0)
            break;
        // A short run of the loop stands for the rest of a frame and gives the worker time between
        // two reads.
        m_Loop.runFor(0.001);
    }
    const double scan = std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
    // At least two reads have to come before the ready one. With fewer, the test would not have
    // seen the cache while it was being measured.
    ASSERT_GE(answers.size(), 3u);
    EXPECT_EQ(answers.front().rfind("False|", 0), 0u) << answers.front();
    const int64_t total = GetBundleCacheManager().GetCurrentCache()->GetUsedSize();
    // 4000 entries of 10 bytes are 40000 bytes of data. The figure may be higher, as each folder
    // also holds its record file.
    EXPECT_GE(total, int64_t(entries) * int64_t(data.size()));
    EXPECT_EQ(answers.back(), "True|" + std::to_string(total));
    // A read that waited for the worker would take about the whole scan.
    EXPECT_LT(slowest, scan / 2) << "a read waited for the worker";
    GetBundleCacheManager().SetCacheRoot("", 0);
    DeleteRecursive(root);
}

// A cached request downloads into the cache once and loads the bundle from
// there; later requests for the same URL and version come from disk without
// the server, another version downloads again, and a download cut short
// leaves nothing in the cache. Logged URLs carry no query.
TEST_F(WWWScriptTest, CachedRequestsLoadFromDiskOnceDownloaded)
{
    auto CachingCall = [](const char* method, std::initializer_list<void*> arguments = {}) {
        return CallOf("CachingCalls", method, arguments);
    };
    const std::string root = ::testing::TempDir() + "cached-www-" + std::to_string(getpid());
    GetBundleCacheManager().SetCacheRoot(root, int64_t(1) << 40);
    std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(cache, nullptr);
    // Waiting for the first measurement gives the requests below a settled cache to start from.
    cache->WaitForIndex();

    HttpFixture::Reply reply = WWWScriptTestsDetail::NotesBundleReply("cached", "CAB-cachedwww");
    m_Server.serve("GET", "/pack.nuvra3d", reply);
    // The query is there to be looked for later: it must not appear in the log, and it must not
    // keep the entry from being found.
    const std::string url = m_Server.httpUrl("/pack.nuvra3d") + "?session=secret";

    // One cached request from start to answer. The reader gives the error and two fields about the
    // bundle, with "null" in place of the bundle when there is none.
    auto fetch = [&](const std::string& from, int version) {
        MonoObject* www = CachingCall("Cached", { Managed(from), &version });
        uint32_t handle = mono_gchandle_new(www, false);
        const bool done = WaitUntilDone(www);
        std::string answer = done ? Text(CachingCall("CachedBundle", { www })) : "never done";
        mono_gchandle_free(handle);
        return answer;
    };

    {
        LogCapture log;
        EXPECT_EQ(fetch(url, 3), "none|1|True");
        const std::string shown = m_Server.httpUrl("/pack.nuvra3d");
        // The line break directly after the address is part of the search, so a query left on the
        // logged URL would make it fail.
        const size_t started = log.Text().find("starting www download: " + shown + "\n");
        const size_t loading = log.Text().find("loading from cache: " + shown + "\n");
        EXPECT_NE(started, std::string::npos) << log.Text();
        EXPECT_NE(loading, std::string::npos) << log.Text();
        // Even the first request loads its bundle from the cache, after the download has been
        // stored there.
        EXPECT_LT(started, loading) << log.Text();
        EXPECT_EQ(log.Text().find("secret"), std::string::npos) << log.Text();
    }
    EXPECT_EQ(m_Server.requests().size(), 1u);
    EXPECT_TRUE(cache->IsVersionCached(url, 3));

    // The route is gone: the copy on disk serves the request.
    m_Server.serve("GET", "/pack.nuvra3d", WWWScriptTestsDetail::Plain(404, "gone"));
    m_Server.clearLog();
    // The server would now answer 404. The same result as before, together with the empty request
    // log, shows that it was not asked.
    EXPECT_EQ(fetch(url, 3), "none|1|True");
    EXPECT_TRUE(m_Server.requests().empty());

    // Another version is another entry: downloaded again.
    m_Server.serve("GET", "/pack.nuvra3d", reply);
    EXPECT_EQ(fetch(url, 4), "none|1|True");
    // The log was cleared before the request served from disk, so this counts the download of
    // version 4 alone.
    EXPECT_EQ(m_Server.requests().size(), 1u);
    EXPECT_TRUE(cache->IsVersionCached(url, 4));

    // A transfer cut short fails and stores nothing.
    HttpFixture::Reply cut = reply;
    cut.cutAfterBytes = static_cast<long>(reply.body.size() / 2);
    m_Server.serve("GET", "/cut.nuvra3d", cut);
    const std::string answer = fetch(m_Server.httpUrl("/cut.nuvra3d"), 1);
    EXPECT_EQ(answer.find("none"), std::string::npos) << answer;
    EXPECT_NE(answer.find("|null"), std::string::npos) << answer;
    EXPECT_FALSE(cache->IsVersionCached(m_Server.httpUrl("/cut.nuvra3d"), 1));
    // Passing false looks up the folder's path without creating it. The check on disk adds to the
    // one above that no half-written folder is left.
    EXPECT_FALSE(DirectoryExists(cache->GetPath(BundleCache::GetCacheFolderName(m_Server.httpUrl("/cut.nuvra3d"), 1), false)));

    // The test's own reference to the cache is given up first, then the manager's root, and the
    // folder is deleted last, when neither uses it.
    cache.reset();
    GetBundleCacheManager().SetCacheRoot("", 0);
    DeleteRecursive(root);
}

// The resource updater: brings the downloadable resource files in the
// caches folder's "res" up to date with the update server's list before the
// game logs in. It compares "list.settings" with a local SQLite index,
// downloads what is missing or changed (each file through its own
// FileDownloader), records it in the index and reports the folder back. It
// shows a dimmed full-screen view with a two-line progress label meanwhile.
//
// Files on the list are trusted only when they can stay inside the folder,
// come with a 2xx status and match their listed MD5; a list, index or file
// that cannot be had brings up an alert that retries or goes on without.
//
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
namespace plat
{
class ColoredView;
class Label;
class View;
} // namespace plat
class FileDownloader;

// One valid line of "list.settings".
struct ResourceListEntry
{
    std::string id, hash, file;
    long long size = 0;
};

// The valid lines of a list, in order; lines that break a rule are skipped.
std::vector<ResourceListEntry> ParseResourceList(const std::string& text);
// Finds a listed name whose file would replace a folder, or whose folder
// would replace a file, in the list itself or under the root; `clash` names it.
bool FindFolderClash(const std::string& root, const std::vector<ResourceListEntry>& entries, std::string& clash);
// Whether a list name can be written below the resource folder: relative, no
// "." or ".." parts, no empty parts, no back slashes or control characters,
// not the folder's own index or version file, at most 255 bytes.
bool IsSafeResourceName(const std::string& name);

class BVUpdateController : public std::enable_shared_from_this<BVUpdateController>
{
public:
    static std::shared_ptr<BVUpdateController> create(const std::string& resUrl, const std::string& buildVer);
    // The shared instance that answers index reports.
    static BVUpdateController& defaultSdk();
    ~BVUpdateController();

    // Called once when the update ends, with the folder path ending in "/".
    void setDelegate(std::function<void(const std::string&)> delegate) { m_Delegate = std::move(delegate); }
    // The owner has gone: nothing is reported any more.
    void detach() { m_Delegate = nullptr; }
    const std::shared_ptr<plat::ColoredView>& view() const { return m_View; }
    const std::string& labelText() const;

    void update();
    void stop();
    // Runs a statement without parameters on the index.
    bool execSql(const char* sql);
    // Sends the index as "data_sucess": a JSON array of {"file", "hash"}.
    void updateinfo();

    // The resource folder: the caches folder's "res".
    static std::string resourceFolder();

    // Downloader reports.
    void downloaderProgress(FileDownloader& downloader, size_t bytes);
    // `digest`: the MD5 of the data in lower-case hex, taken as it arrived.
    void downloaderComplete(FileDownloader& downloader, const std::string& data, const std::string& digest);
    void downloaderFailed(FileDownloader& downloader);

private:
    BVUpdateController(std::string resUrl, std::string buildVer);
    bool openIndex();
    void closeIndex();
    // Opens a transaction on the index, unless one is open.
    void beginIndexChanges();
    // Syncs the files written since the last commit, then commits the open
    // transaction (rolls it back when a file could not be synced, so that no
    // row names a file the disk may not hold); with `goOn`, opens the next.
    void commitIndex(bool goOn);
    void updateRes();
    void listReply(bool ok, const std::string& data);
    bool needsDownload(const ResourceListEntry& entry);
    void startQueued();
    void fileDone(FileDownloader& downloader);
    void failedAlert();
    void clashAlert(const std::string& clash);

    std::string m_ResVer, m_ResUrl, m_Resroot;
    std::shared_ptr<plat::ColoredView> m_View;
    std::shared_ptr<plat::Label> m_Label;
    sqlite3* m_Db = nullptr;
    unsigned long long m_TotalBytes = 0, m_CurrentBytes = 0;
    int m_TotalFiles = 0, m_CurrentFiles = 0, m_FailedFiles = 0;
    std::vector<std::shared_ptr<FileDownloader>> m_Queued, m_Running;
    // Files written whose rows wait in the open transaction, not yet synced.
    std::vector<std::string> m_Unsynced;
    std::function<void(const std::string&)> m_Delegate;
    bool m_Stopped = false;
    bool m_InTransaction = false;
};

// One file's download: up to three attempts.
class FileDownloader
{
public:
    FileDownloader(ResourceListEntry entry, std::string url, BVUpdateController& owner);
    ~FileDownloader();
    const ResourceListEntry& entry() const { return m_Entry; }
    // Starts the next attempt; false after the third.
    bool start();
    void cancel();

    struct Connection;

private:
    // The next attempt, or the owner hears of the failure.
    void retry();

    ResourceListEntry m_Entry;
    std::string m_Url;
    BVUpdateController& m_Owner;
    int m_Tries = 0;
    std::unique_ptr<Connection> m_Connection;
};

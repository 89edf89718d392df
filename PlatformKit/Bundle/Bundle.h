// The application bundle: a folder with the engine's Data/ folder, the
// information property list Info.plist and the other resources at its top.
#pragma once

#include "PlatformKit/Foundation/Value.h"

#include <string>

namespace plat
{
class Bundle
{
public:
    // Opens a bundle folder. A missing Info.plist leaves an empty information
    // dictionary (with a warning); a malformed one is an error, reported with
    // the file name, and also leaves it empty. Answers false only when the
    // folder does not exist.
    bool open(const std::string& folder);

    // The bundle of the running application (set by the application at
    // start); an unopened bundle before.
    static Bundle& mainBundle();

    const std::string& bundlePath() const { return m_Path; }
    std::string dataPath() const;
    const Value& infoDictionary() const { return m_Info; }
    const Value& objectForInfoDictionaryKey(const std::string& key) const { return m_Info[key]; }

    // The file `name`.`type` (type may be empty) at the top of the bundle, or
    // in `subfolder` below it; empty when absent. Names and folders that
    // could leave the bundle (absolute, or with a ".." component) are refused.
    std::string pathForResource(const std::string& name, const std::string& type, const std::string& subfolder = "") const;

private:
    std::string m_Path;
    Value m_Info;
};

// True when `relative` is a non-empty relative path without "." or ".."
// components, so that joining it to a folder stays inside that folder.
bool IsContainedRelativePath(const std::string& relative);
} // namespace plat

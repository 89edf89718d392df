// The writer of web-stream containers, the download form of asset bundles:
// "NuvraRaw" stores the uncompressed data, "NuvraWeb" compresses it as one
// LZMA stream (liblzma's LZMA1 encoder, behind the 13-byte payload header).
// The uncompressed data is the directory followed by the files in directory
// order. One level covers all of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WebStreamContainerFile
{
    std::string name;
    std::vector<uint8_t> bytes;
};

struct WebStreamContainerOptions
{
    bool compressed = true;
    uint32_t formatVersion = 3;   // 1: no complete file size; 3 or more: a reserved word too
    std::string firstString = "1";
    std::string secondString = "4.6.1f1";
    uint32_t unnamedValue = 0;
    uint32_t dictionarySize = 1u << 20;
    // 1: one level covers all data; 0: no level table (and no level required).
    uint32_t levelCount = 1;
    // Stored in bytes 9 to 12 of the payload header, which readers ignore.
    uint32_t sizeHighWord = 0;
    // Uncompressed bundle files: the header's last word (format version 3 or
    // more) holds the directory size, which is how a bundle file opened from
    // disk finds its member directory.
    bool recordDirectorySize = false;
};

// The options of an uncompressed bundle file: stored data, and version
// strings whose fixed header fields end exactly at byte 43.
WebStreamContainerOptions BundleFileContainerOptions();

struct WebStreamContainer
{
    std::vector<uint8_t> bytes;
    uint32_t headerSize = 0;
    uint32_t uncompressedSize = 0;
    // CRC-32 of the files' bytes in directory order, as readers check it.
    uint32_t crc = 0;
};

// False with error set when the files do not fit the format's 32-bit sizes
// or the encoder fails.
bool WriteWebStreamContainer(const std::vector<WebStreamContainerFile>& files, const WebStreamContainerOptions& options,
    WebStreamContainer& out, std::string& error);

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The publisher's small file and text helpers.
namespace Corvantis::Common::CorvantisUtils {

using Bytes = std::vector<char>;

// The data directory, or a fallback when that is not writable. These two answer the empty text when there is none.
std::string persistentDataPathInternal();
std::string GetPersistentDataPath(const std::vector<std::string>& components);
bool IsDirectoryWritable(const std::string& path);
std::string appendPersistentPath(std::string_view fileName, std::string_view fileType);

// Bytes go to "<filename>.dat" and text to "<filename>.txt". They throw for an empty name and when the write fails.
void SaveToFile(const std::string& filename, const Bytes& data);
void SaveToFile(const std::string& filename, const std::string& data);

// A missing file counts as read, with no data. False for an empty name and when the read fails.
bool ReadFromFile(const std::string& filename, std::optional<Bytes>& data);
// For a ".dat" file that cannot be read: keeps it under the next free ".damaged" name, where nothing overwrites it.
void SetFileAside(const std::string& filename);
bool ReadFromFile(const std::string& filename, std::string& data);

std::string getMd5Hash(std::string_view input);
std::string make64(std::string_view text);
// Throws for what is not Base64.
std::string get64(std::string_view base64);

// Two bytes for each unit, the low one first. An odd count of bytes gives nothing.
Bytes GetBytes(std::u16string_view text);
std::optional<std::u16string> GetString(const Bytes& bytes);

void QuitApplication();

}  // namespace Corvantis::Common::CorvantisUtils

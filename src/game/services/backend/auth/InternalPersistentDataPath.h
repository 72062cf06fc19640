#pragma once

#include <string>
#include <vector>

// Finds a writable folder for the backend client's files. "None" is the empty text.
namespace Backend::Internal::InternalPersistentDataPath {

std::string persistentDataPathInternal();
std::string GetPersistentDataPath(const std::vector<std::string>& components);
bool IsDirectoryWritable(const std::string& path);
// The canonical path of the application's private folder.
std::string getAndroidPath();

}  // namespace Backend::Internal::InternalPersistentDataPath

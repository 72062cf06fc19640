#pragma once

#include <string>
#include <vector>

// Finding a folder that files can be written to. Nothing here throws, and "not found" is the empty text.
namespace Corvantis::Common::WritableFolder {

// Whether a file can be made in the folder and removed again.
bool IsWritable(const std::string& path);

// The folder at that absolute path, made when its parent exists. `logTag` starts the warnings.
std::string Prepare(const std::vector<std::string>& components, std::string_view logTag);

// The path of this application's folder below `base`, as a phone lays it out.
std::vector<std::string> ApplicationFilesBelow(std::vector<std::string> base);

}  // namespace Corvantis::Common::WritableFolder

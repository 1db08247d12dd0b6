#pragma once
// What the fuzz targets feed their input to; the fuzzers and the test that replays what they
// found share these, so a finding replays exactly as it was met.

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A content file, written over its namesake in a scratch copy of the content folder and checked
// as `korvani-scene check` checks it: a scene or template is built into a world of its own and
// its references resolved, an asset file is loaded. The first line may name the file the text
// stands for, "#@ items/es_teh.yaml", which must be one of the folder's; without it the text is a
// scene of its own. Returns the faults reported.
std::vector<std::string> LoadContent(std::string_view input);

// A save file, read as the default save file and as the settings file, with every key it holds
// loaded as every kind of value the managers ask for, then written again. Returns the warnings
// and errors logged.
std::vector<std::string> ReadSave(std::string_view input);

// The libFuzzer-like loop for a build without libFuzzer: mutates the seed files for a while and
// feeds each mutant to target (see CONTRIBUTING.md for the flags).
using Target = std::vector<std::string> (*)(std::string_view input);
int RunDriver(int argc, char** argv, Target target);

}  // namespace fuzz

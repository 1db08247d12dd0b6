/*
 * Builds a whole WAV image in memory, compares it with what is on disk, and replaces the file only
 * when they differ. The mark that WriteWav embeds is what IsForeign later searches for. WriteWav
 * does not make that check itself, so a caller protecting recordings must call IsForeign first.
 */
#include "wav_file.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace sounds {

namespace {
void Put(std::vector<char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
void Put32(std::vector<char>& b, std::uint32_t v) {
  // Lowest byte first, as RIFF requires, whatever the host's byte order: 44100 becomes 44 AC 00 00
  // in hex.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
}
void Put16(std::vector<char>& b, std::uint16_t v) {
  b.push_back(static_cast<char>(v));
  b.push_back(static_cast<char>(v >> 8));
}
}  // namespace

bool IsForeign(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that is missing or cannot be opened counts as not foreign; an empty one that opens
  // does.
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes.find(kMark) == std::string::npos;
}

bool WriteWav(const std::filesystem::path& file, const Buffer& samples, std::string& error) {
  // The INFO list with the software tag: the mark, padded to an even length.
  std::vector<char> info;
  Put(info, "INFO");
  Put(info, "ISFT");
  // The 20 characters and their terminator make 21 bytes, padded to 22.
  const std::uint32_t markSize = sizeof(kMark) + (sizeof(kMark) & 1);
  Put32(info, markSize);
  info.insert(info.end(), kMark, kMark + sizeof(kMark));
  if (sizeof(kMark) & 1) info.push_back(0);

  std::vector<char> b;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  Put(b, "RIFF");
  // Counts everything after this field: WAVE, the 24-byte fmt chunk, then the LIST and data chunks
  // with their 8-byte headers.
  Put32(b, static_cast<std::uint32_t>(4 + 24 + 8 + info.size() + 8 + dataSize));
  Put(b, "WAVE");
  Put(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // integer PCM
  Put16(b, 1);  // mono
  Put32(b, kRate);
  Put32(b, kRate * 2);
  Put16(b, 2);
  Put16(b, 16);
  Put(b, "LIST");
  Put32(b, static_cast<std::uint32_t>(info.size()));
  b.insert(b.end(), info.begin(), info.end());
  Put(b, "data");
  Put32(b, dataSize);
  for (float v : samples) {
    // Clamping first prevents 16-bit wraparound; full scale maps to 32767 and -32767.
    const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
  }

  {  // the same sound already there: leave the file and its time alone
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old == b) return true;
  }
  // A temporary of this process's own, so two builds writing at once never mix their bytes.
  std::filesystem::path temporary = file;
  temporary += ".part" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
    // Flushing exposes a failed write before the rename can put a short file in place.
    if (!out.flush()) return error = "cannot write " + temporary.generic_string(), false;
  }
  std::error_code code;
  std::filesystem::rename(temporary, file, code);
  if (code) return error = "cannot move " + temporary.generic_string() + " into place: " + code.message(), false;
  return true;
}

}  // namespace sounds

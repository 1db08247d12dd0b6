/*
 * Writes, reads and sets aside files through POSIX calls, with failures returned as text instead
 * of an errno. A safe write passes through a fixed order: fill and flush the ".writing" file, link
 * the old file to its second name, rename the new one into place, then flush the folder. Fd owns
 * the descriptors, so early returns close them. Reason reads errno, so it has to run before
 * another call can change it.
 */
#include "engine/base/safe_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string Reason(const char* what, const fs::path& p) {
  return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// RAII over a POSIX file descriptor.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Gives up ownership before closing, so the destructor sees -1 and cannot close the same number
  // twice, even when close reports a failure.
  bool Close() {
    int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool SyncFolder(const fs::path& folder) {
  // A bare file name such as "save.json" has an empty parent path, which here stands for the
  // working folder.
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  return dir.get() >= 0 && ::fsync(dir.get()) == 0;
}

}  // namespace

fs::path PreviousPath(const fs::path& path) { return fs::path(path.string() + ".previous"); }

FileResult WriteFileSafely(const fs::path& path, std::string_view bytes, bool keepPrevious) {
  const fs::path folder = path.parent_path();
  const fs::path temp = fs::path(path.string() + ".writing");
  {
    // O_TRUNC empties a temporary left by an interrupted write, so old bytes cannot trail the new
    // ones.
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return {false, Reason("cannot create", temp)};
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      // A write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at byte
      // 4 with 6 left. A signal only causes a retry, while a result of 0 counts as failure so that
      // the loop cannot spin.
      ssize_t n = ::write(fd.get(), data, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // The message is built before unlink, which may overwrite errno.
        FileResult r{false, Reason("cannot write", temp)};
        ::unlink(temp.c_str());
        return r;
      }
      data += n;
      left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0 || !fd.Close()) {
      FileResult r{false, Reason("cannot flush", temp)};
      ::unlink(temp.c_str());
      return r;
    }
  }
  if (keepPrevious && fs::exists(path)) {
    // A hard link keeps the old contents under the second name without copying them; the
    // rename below then never leaves the path empty.
    const fs::path previous = PreviousPath(path);
    // link refuses a name that exists, so the link is made under a spare name and then renamed
    // over the older previous copy.
    const fs::path previousTemp = fs::path(previous.string() + ".writing");
    ::unlink(previousTemp.c_str());
    if (::link(path.c_str(), previousTemp.c_str()) == 0) {
      if (::rename(previousTemp.c_str(), previous.c_str()) != 0) ::unlink(previousTemp.c_str());
    }
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    FileResult r{false, Reason("cannot replace", path)};
    ::unlink(temp.c_str());
    return r;
  }
  // The rename is a change to the folder, so flushing the file alone does not make it last through
  // a power cut.
  if (!SyncFolder(folder)) return {false, Reason("cannot flush the folder of", path)};
  return {};
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error) {
  // A folder opens as a stream on Linux and reads as nothing.
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    if (error) *error = "cannot open " + path.string() + ": it is a folder, not a file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = Reason("cannot open", path);
    return std::nullopt;
  }
  std::ostringstream out;
  // An empty file sets failbit on out, not badbit on in, so it comes back as an empty string and
  // not as nothing.
  out << in.rdbuf();
  if (in.bad()) {
    if (error) *error = Reason("cannot read", path);
    return std::nullopt;
  }
  return out.str();
}

fs::path SetAside(const fs::path& path) {
  // Takes the first free number: with "-1" and "-2" present the file becomes "-3". When 1 to 9999
  // are all taken the result is an empty path, the same as for a failed rename.
  for (int i = 1; i < 10000; ++i) {
    fs::path target = fs::path(path.string() + ".damaged-" + std::to_string(i));
    if (fs::exists(target)) continue;
    std::error_code ec;
    fs::rename(path, target, ec);
    return ec ? fs::path() : target;
  }
  return {};
}

}  // namespace engine

/*
 * Sends each message to a coloured stderr console and to the registered listeners, and counts the
 * errors. The functions share one LogState, made at first use, whose mutex guards the listener
 * list. LogCapture is a listener that stores what it hears, registered from its construction to
 * its destruction.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, log::Listener>> listeners;
  // Ids count up and are not reused after a removal, so an old id cannot remove a newer listener.
  int nextId = 1;
  std::atomic<int> errors{0};
  std::shared_ptr<spdlog::logger> console;

  LogState() {
    console = spdlog::stderr_color_mt("korvani");
    console->set_pattern("%^%l%$ %v");
    console->set_level(spdlog::level::info);
  }
};

LogState& State() {
  // Built once, at the first call; a second logger of the same name would make spdlog throw.
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

namespace log {

void Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  // Counted before the console's level filter, so hidden errors count too.
  if (level == LogLevel::Error) s.errors++;
  // The message goes in as an argument, so braces in it are not read as format fields.
  s.console->log(ToSpd(level), "{}", message);
  // Listeners run from a copy with the mutex released, so one that logs, adds or removes a
  // listener does not deadlock.
  std::vector<Listener> copy;
  {
    std::lock_guard lock(s.mutex);
    for (auto& [id, l] : s.listeners) copy.push_back(l);
  }
  for (auto& l : copy) l(level, message);
}

int ErrorCount() { return State().errors; }
void ResetCounts() { State().errors = 0; }

void SetConsoleLevel(LogLevel level) { State().console->set_level(ToSpd(level)); }

int AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void RemoveListener(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

}  // namespace log

// The listener holds this, and lines_ is declared before id_, so the vector exists before the
// first line can arrive.
LogCapture::LogCapture()
    : id_(log::AddListener([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { log::RemoveListener(id_); }

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.level == level; }));
}

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](auto& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](auto& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

}  // namespace engine

// A mutation fuzzer for builds without libFuzzer (GCC's, with the sanitizers). It takes
// libFuzzer's flags and prints lines like its own:
//
//   fuzz_content [-max_total_time=S] [-timeout=S] [-seed=N] [-artifact_prefix=DIR/] SEEDS...
//
// SEEDS are files or folders of files. Each round picks an input of the corpus, mutates it a few
// times over (bytes, lines, splices with another input, tokens that parsers trip on) and feeds it
// to the target. No coverage is measured; as a stand-in, an input whose messages are of a kind
// not seen before (digits aside) joins the corpus. Before each run the input is written to
// ARTIFACT_PREFIX"current-input", so a crash leaves it behind; a sanitizer's report or a fatal
// signal moves it to "crash-N", a run longer than the timeout to "timeout-N", and a leak found
// by the periodic leak check is reported with the inputs of its window kept as "leak-window-N".
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_inputs.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#define KORVANI_FUZZ_ASAN 1
#endif

namespace fuzz {
namespace {

namespace fs = std::filesystem;

struct Flags {
  double maxSeconds = 60;
  unsigned timeoutSeconds = 20;
  std::uint64_t seed = 0;
  std::string prefix;  // where findings go, as libFuzzer's -artifact_prefix
  std::vector<std::string> seeds;
};

Flags ReadFlags(int argc, char** argv) {
  Flags flags;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view name) -> const char* {
      return arg.starts_with(name) ? argv[i] + name.size() : nullptr;
    };
    if (const char* v = value("-max_total_time=")) flags.maxSeconds = std::atof(v);
    else if (const char* v = value("-timeout=")) flags.timeoutSeconds = static_cast<unsigned>(std::atoi(v));
    else if (const char* v = value("-seed=")) flags.seed = std::strtoull(v, nullptr, 10);
    else if (const char* v = value("-artifact_prefix=")) flags.prefix = v;
    else if (arg.starts_with("-")) std::fprintf(stderr, "fuzz: flag %s is not known; ignored\n", argv[i]);
    else flags.seeds.emplace_back(arg);
  }
  if (flags.seed == 0) flags.seed = std::random_device{}();
  return flags;
}

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteWhole(const fs::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::vector<std::string> ReadSeeds(const std::vector<std::string>& paths) {
  std::vector<std::string> corpus;
  for (const std::string& path : paths) {
    if (fs::is_directory(path)) {
      for (const auto& entry : fs::recursive_directory_iterator(path))
        if (entry.is_regular_file()) corpus.push_back(ReadWhole(entry.path()));
    } else if (fs::is_regular_file(path)) {
      corpus.push_back(ReadWhole(path));
    }
  }
  return corpus;
}

// What a parser of YAML or JSON trips on, most of it.
constexpr std::string_view kTokens[] = {
    "-1",          "0",           "1e309",
    "-1e309",      "nan",         ".nan",
    ".inf",        "-.inf",       "4294967296",
    "2147483648",  "-2147483649", "99999999999999999999",
    "0x7fffffff",  "~",           "null",
    "true",        "[]",          "{}",
    "[",           "]",           "{",
    "}",           ":",           ": ",
    "- ",          "&a ",         "*a",
    "<<: *a",      "!!binary ",   "!custom ",
    "\"",          "'",           "\\u0000",
    "\\ud800",     "\t",          "\n  ",
    "\n- ",        "#",           "..",
    "/",           "../",         "//",
    "items/",      "templates/",  "NaN",
    "Infinity",    "\"double\"",  "\"int\"",
    "\"record\"",  "\"asset\"",   "\"component\"",
    "\"version\"", "\"values\"",  ",",
    "\xff\xfe",    "\xc3",        "\xe2\x80\xae",
    "1.5",         "-0",          "1e-45",
};

class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  std::string Mutate(std::string text, const std::vector<std::string>& corpus) {
    const int rounds = 1 + Below(6);
    for (int i = 0; i < rounds; ++i) MutateOnce(text, corpus);
    if (text.size() > kMaxSize) text.resize(kMaxSize);
    return text;
  }
  std::size_t Below(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

 private:
  static constexpr std::size_t kMaxSize = 1 << 20;

  void MutateOnce(std::string& text, const std::vector<std::string>& corpus) {
    const std::size_t at = Below(text.size() + 1);
    switch (Below(9)) {
      case 0:  // flip a bit
        if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1 << Below(8));
        break;
      case 1:  // a byte of any value
        if (!text.empty()) text[Below(text.size())] = static_cast<char>(Below(256));
        break;
      case 2:  // cut a stretch
        text.erase(at, Below(std::min<std::size_t>(64, text.size() - at + 1)));
        break;
      case 3:  // a stretch again
        if (at < text.size()) text.insert(at, text.substr(at, Below(64) + 1));
        break;
      case 4:  // a token
        text.insert(at, kTokens[Below(std::size(kTokens))]);
        break;
      case 5:  // a token in place of a word
        ReplaceWord(text, at, kTokens[Below(std::size(kTokens))]);
        break;
      case 6:  // a line of another input
        if (!corpus.empty()) text.insert(LineStart(text, at), RandomLine(corpus[Below(corpus.size())]));
        break;
      case 7:  // drop a line
        DropLine(text, at);
        break;
      default:  // the start of this one and the end of another
        if (!corpus.empty()) {
          const std::string& other = corpus[Below(corpus.size())];
          text = text.substr(0, at) + other.substr(Below(other.size() + 1));
        }
        break;
    }
  }
  static std::size_t LineStart(const std::string& text, std::size_t at) {
    const std::size_t nl = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    return nl == std::string::npos ? 0 : nl + 1;
  }
  std::string RandomLine(const std::string& text) {
    const std::size_t start = LineStart(text, Below(text.size() + 1));
    const std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1) + "\n";
  }
  static void DropLine(std::string& text, std::size_t at) {
    const std::size_t start = LineStart(text, at);
    const std::size_t end = text.find('\n', start);
    text.erase(start, end == std::string::npos ? std::string::npos : end - start + 1);
  }
  static void ReplaceWord(std::string& text, std::size_t at, std::string_view token) {
    constexpr std::string_view kStops = " \t\n:,[]{}\"'";
    const std::size_t start = text.find_last_of(kStops, at == 0 ? 0 : at - 1);
    const std::size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
    const std::size_t end = text.find_first_of(kStops, from);
    text.replace(from, (end == std::string::npos ? text.size() : end) - from, token);
  }

  std::mt19937_64 random_;
};

// A message's kind: the start of its text without the file it names, the numbers and what stands
// in quotes.
std::string KindOf(const std::string& message) {
  const std::size_t yaml = message.find(".yaml:");
  std::string kind;
  bool quoted = false;
  for (char c : std::string_view(message).substr(yaml == std::string::npos ? 0 : yaml)) {
    if (c == '"') quoted = !quoted;
    else if (!quoted && (c < '0' || c > '9')) kind += c;
  }
  // Its start: the rest tends to quote what it reads, which a mutant changes every time.
  return kind.substr(0, 48);
}

// Set before each run, for the handlers that keep a finding.
std::string g_current;
std::string g_prefix;

void Keep(const char* what) {
  for (int n = 1;; ++n) {
    const std::string name = g_prefix + what + "-" + std::to_string(n);
    if (!fs::exists(name)) {
      std::rename(g_current.c_str(), name.c_str());
      std::fprintf(stderr, "fuzz: the input is kept as %s\n", name.c_str());
      return;
    }
  }
}

void OnFatalSignal(int signal) {
  std::fprintf(stderr, "fuzz: signal %d\n", signal);
  Keep("crash");
  _exit(1);
}

void OnTimeout(int) {
  std::fprintf(stderr, "fuzz: an input ran longer than the timeout\n");
  Keep("timeout");
  _exit(1);
}

#ifdef KORVANI_FUZZ_ASAN
void OnSanitizerReport() { Keep("crash"); }
#endif

}  // namespace

int RunDriver(int argc, char** argv, Target target) {
  const Flags flags = ReadFlags(argc, argv);
  std::vector<std::string> corpus = ReadSeeds(flags.seeds);
  if (corpus.empty()) corpus.emplace_back();
  g_prefix = flags.prefix;
  g_current = g_prefix + "current-input";
  std::signal(SIGABRT, OnFatalSignal);  // an exception that escapes, among others
  std::signal(SIGALRM, OnTimeout);
#ifdef KORVANI_FUZZ_ASAN
  __sanitizer_set_death_callback(OnSanitizerReport);  // the sanitizers' own handlers report faults
#else
  std::signal(SIGSEGV, OnFatalSignal);
  std::signal(SIGFPE, OnFatalSignal);
#endif
  std::printf("INFO: Seed: %llu\nINFO: %zu seed inputs\n", static_cast<unsigned long long>(flags.seed), corpus.size());

  std::set<std::string> kinds;
  Mutator mutator(flags.seed);
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  auto runOne = [&](const std::string& input) {
    WriteWhole(g_current, input);
    alarm(flags.timeoutSeconds);
    const std::vector<std::string> messages = target(input);
    alarm(0);
    bool fresh = false;
    for (const std::string& m : messages) fresh |= kinds.insert(KindOf(m)).second;
    return fresh;
  };
  for (const std::string& seed : corpus) runOne(seed);
  std::printf("#%zu\tINITED kinds: %zu\n", corpus.size(), kinds.size());

  std::uint64_t runs = corpus.size();
  double lastReport = 0, lastLeakCheck = 0;
  int leakWindows = 0;
  while (elapsed() < flags.maxSeconds) {
    std::string input = mutator.Mutate(corpus[mutator.Below(corpus.size())], corpus);
    if (runOne(input)) {
      corpus.push_back(std::move(input));
      std::printf("#%llu\tNEW kinds: %zu corp: %zu\n", static_cast<unsigned long long>(runs), kinds.size(),
                  corpus.size());
    }
    ++runs;
    if (elapsed() - lastReport >= 30) {
      lastReport = elapsed();
      std::printf("#%llu\tpulse kinds: %zu corp: %zu exec/s: %.0f time: %.0fs\n", static_cast<unsigned long long>(runs),
                  kinds.size(), corpus.size(), runs / lastReport, lastReport);
      std::fflush(stdout);
    }
#ifdef KORVANI_FUZZ_ASAN
    if (elapsed() - lastLeakCheck >= 60) {
      lastLeakCheck = elapsed();
      if (__lsan_do_recoverable_leak_check() != 0) {
        std::fprintf(stderr, "fuzz: a leak in the minute before run %llu\n", static_cast<unsigned long long>(runs));
        WriteWhole(g_prefix + "leak-window-" + std::to_string(++leakWindows), input);
      }
    }
#else
    (void)lastLeakCheck;
    (void)leakWindows;
#endif
  }
  std::printf("Done %llu runs in %.0f second(s); %zu kinds of message, corpus %zu\n",
              static_cast<unsigned long long>(runs), elapsed(), kinds.size(), corpus.size());
  std::remove(g_current.c_str());
  return 0;
}

}  // namespace fuzz

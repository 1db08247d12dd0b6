/*
 * Turns the command line into one of three subcommands and hands the result to the matching
 * function in the tool namespace. CLI11 writes the options into local variables during the parse;
 * afterwards an empty string, or a zero count for --seconds, means the option was not given and
 * its optional field stays unset.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "apps/korvani-scene/commands.h"

namespace {

int Main(int argc, char** argv) {
  CLI::App app{"korvani-scene: check content, list script nodes, run a scene"};
  // Exactly one subcommand is required, so once check and nodes are ruled out below, only run is
  // left.
  app.require_subcommand(1, 1);

  std::string contentFolder = KORVANI_CONTENT_DIR;
  CLI::App* check = app.add_subcommand("check", "Load all content; print each fault as file:line: what is wrong");
  check->add_option("CONTENT_DIR", contentFolder, "The content folder")->capture_default_str();

  std::string nodeClass;
  CLI::App* nodes = app.add_subcommand("nodes", "Print the script-node catalogue, or one node in full");
  nodes->add_option("CLASS", nodeClass, "A node class to describe");

  tool::RunOptions run;
  std::string scene, dataFolder, shot;
  double seconds = 0;
  CLI::App* runCommand = app.add_subcommand("run", "Open a scene");
  runCommand->add_option("SCENE_FILE", scene, "The scene file")->required();
  runCommand->add_option("--data", dataFolder, "Folder for save files");
  runCommand->add_option("--seed", run.seed, "Seed of the world's generator");
  CLI::Option* secondsOption = runCommand->add_option("--seconds", seconds, "Run off screen for this long, then close")
                                   ->check(CLI::NonNegativeNumber);
  runCommand->add_option("--shot", shot, "Picture to take at the end (PNG)");
  std::string size;
  runCommand
      ->add_option("--size", size,
                   "Pixels of the off-screen picture, WIDTHxHEIGHT (default 1080x608), to see other shapes")
      ->check([](const std::string& text) -> std::string {
        // "1080x608" converts three fields and passes; "1080x" converts two and is refused, as is
        // "8x608" for its width below 16.
        int w = 0, h = 0;
        char x = 0;
        return std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) == 3 && x == 'x' && w >= 16 && h >= 16 && w <= 8192 &&
                       h <= 8192
                   ? std::string()
                   : "expected WIDTHxHEIGHT, each from 16 to 8192";
      });

  // The macro returns from Main on a parse error and on --help, so the lines below see only
  // options that passed their checks.
  CLI11_PARSE(app, argc, argv);

  if (check->parsed()) return tool::Check(contentFolder);
  if (nodes->parsed()) return tool::Nodes(nodeClass);
  run.scene = scene;
  if (!dataFolder.empty()) run.dataFolder = dataFolder;
  // The count is tested rather than the value, because --seconds 0 is a valid request: an
  // off-screen run without a single step.
  if (secondsOption->count()) run.seconds = seconds;
  if (!shot.empty()) run.shot = shot;
  // The option's check has already passed, so both numbers convert; without --size the defaults in
  // RunOptions stand.
  if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &run.shotWidth, &run.shotHeight);
  return tool::Run(run);
}

}  // namespace

// What escapes a command (a folder that cannot be made, a disk that is full) ends the tool
// with its reason rather than with an abort.
int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvani-scene: %s\n", e.what());
    return 1;
  }
}

#include <CLI/CLI.hpp>

#include "apps/korvani-scene/commands.h"

int main(int argc, char** argv) {
  CLI::App app{"korvani-scene: check content, list script nodes, run a scene"};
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

  CLI11_PARSE(app, argc, argv);

  if (check->parsed()) return tool::Check(contentFolder);
  if (nodes->parsed()) return tool::Nodes(nodeClass);
  run.scene = scene;
  if (!dataFolder.empty()) run.dataFolder = dataFolder;
  if (secondsOption->count()) run.seconds = seconds;
  if (!shot.empty()) run.shot = shot;
  return tool::Run(run);
}

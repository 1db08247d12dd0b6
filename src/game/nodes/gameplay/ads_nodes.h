#pragma once
// The ads nodes: each asks the world's ads kit for one thing and completes at once; none needs
// a manager. ShowRewarded does not wait for its video: the list goes on, and the action list
// on the object that onClosed names starts later, only if the video was watched to the end.
//
//   - ShowRewarded: {onClosed: ./Reward}

#include <memory>

#include "engine/scene/ref.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

namespace scripting {
class Actions;
}

class InitializeAds : public scripting::Instruction {
  KORVANI_TYPE(InitializeAds, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<InitializeAds>& type);
};

class ShowInterstitial : public scripting::Instruction {
  KORVANI_TYPE(ShowInterstitial, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ShowInterstitial>& type);
};

class ShowRewarded : public scripting::Instruction {
  KORVANI_TYPE(ShowRewarded, scripting::Instruction, onClosed)

 public:
  scripting::ObjectField onClosed;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ShowRewarded>& type);

 private:
  // The list found at the latest run, which a video's completion starts. It is shared with the
  // pending callbacks, so a later run changes what an earlier video starts, and a callback
  // outliving the node (a list run on a copy) still finds it.
  std::shared_ptr<engine::Ref<scripting::Actions>> found_ = std::make_shared<engine::Ref<scripting::Actions>>();
};

class RemoveAds : public scripting::Instruction {
  KORVANI_TYPE(RemoveAds, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<RemoveAds>& type);
};
